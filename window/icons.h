// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lumetra's own icons, as XPM data: three indicator lamps (lit, off, lit) above the digits
// "1 0 1", the way the program shows a number built from its bits.

#include "vcl/graphics.h"

#include <span>

namespace lumetra::icons {

// 32 x 32 in the classic 16-colour palette, transparent corners ("None").
extern const char* const kApplication[];
// 32 x 32 full-colour version of the same picture, shown in the title bar.
extern const char* const kWindow[];
// The same picture at 48 and 64 pixels as RGBA pixels (made from the scalable icon by
// tools/render-icons): what displays of a higher pixel density show of both icons.
extern const std::span<const unsigned char> kIcon48Rgba;
extern const std::span<const unsigned char> kIcon64Rgba;
// Both, as an icon's larger pictures.
extern const vcl::TIconPicture kLargerPictures[2];

}  // namespace lumetra::icons
