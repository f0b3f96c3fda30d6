// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's system colours (vcl/system_colors.h) as the toolkit's palette.

#include <QPalette>

namespace vcl::detail {

// Every colour role of every colour group set, so nothing falls back to the platform theme's
// palette, neither at start nor when the desktop switches its theme while the program runs.
QPalette SystemPalette();

}  // namespace vcl::detail
