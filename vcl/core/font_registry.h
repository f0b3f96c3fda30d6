// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own faces as the font registry knows them (see vcl/loaded_font.h).

#include "vcl/font_face.h"

#include <span>

namespace vcl::detail {

// The faces the program brings, given to the backend next: every font loaded before is loaded
// again when next asked for, or a text measured early would keep a fallback face's width.
void RegisterFaces(std::span<const TFontFace> faces);
// Every font is loaded again when next asked for: the backend now makes them at another display
// density.
void ReloadFonts();

}  // namespace vcl::detail
