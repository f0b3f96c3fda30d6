// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows' high contrast: while the user has it on, the window is drawn in the system's colours
// (GetSysColor) instead of the designed palette, as every other window on that desktop is.

namespace vcl::win32 {

// Whether the user has high contrast on (SystemParametersInfo).
bool HighContrastOn();
// The window follows the system's colours (on) or shows the designed palette (off).
void FollowSystemColours(bool highContrast);

}  // namespace vcl::win32
