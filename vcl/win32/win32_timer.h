// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One-shot timers of the message loop (a thread timer of Win32's).

#include "win32_api.h"

#include <functional>
#include <memory>

namespace vcl::win32 {

std::unique_ptr<backend::Timer> MakeTimer(std::function<void()> elapsed);

}  // namespace vcl::win32
