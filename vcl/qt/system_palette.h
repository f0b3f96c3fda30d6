// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system colours the window is designed in (button face, window text, bevels, selection),
// fixed in the program: the desktop's theme, dark or light, never reaches them.

#include <QPalette>

namespace vcl::detail {

// Every colour role of every colour group set, so nothing falls back to the platform theme's
// palette, neither at start nor when the desktop switches its theme while the program runs.
QPalette SystemPalette();

}  // namespace vcl::detail
