// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where the layer calls a handler of the program.

#include <functional>

namespace vcl::detail {

// Calls a handler of the program. Any exception it throws is handed to the application object
// here, so that none ever unwinds through the backend's event loop; while there is no
// application object, it is written to stderr instead.
void Invoke(const std::function<void()>& handler);

}  // namespace vcl::detail
