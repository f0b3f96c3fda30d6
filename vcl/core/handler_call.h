// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where the layer calls a handler of the program.

#include <exception>
#include <functional>

namespace vcl::detail {

// Calls a handler of the program. Any exception it throws is handed to the error report here,
// so that none ever unwinds through the backend's event loop; while there is none, it is written
// to stderr instead.
void Invoke(const std::function<void()>& handler);

// Where Invoke hands what a handler throws: the application object sets itself while it exists
// (an empty report: none).
void SetErrorReport(std::function<void(const std::exception&)> report);

}  // namespace vcl::detail
