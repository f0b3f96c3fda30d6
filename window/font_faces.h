// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The faces that draw the window's three fonts, built into the program (their licences:
// fonts/licenses), in the one style the window uses each in: a 13-pixel line at 11 pixels for
// "MS Sans Serif", the widths of "Courier New" and "Times New Roman" (Liberation Mono and Serif,
// cut down and renamed).

#include "vcl/font_face.h"

#include <span>

namespace lumetra {

std::span<const vcl::TFontFace> FontFaces();

}  // namespace lumetra
