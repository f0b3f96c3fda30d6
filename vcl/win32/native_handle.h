// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Win32 window of a windowed control (win32_window.h makes it).

#include "win32_api.h"
#include "vcl/control.h"

namespace vcl::win32 {

HWND HandleOf(const TWinControl& control);

}  // namespace vcl::win32
