// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Icons and glyphs from the program's pictures (XPM images, RGBA pixels).

#include "vcl/backend.h"
#include "vcl/graphics.h"

#include "win32_api.h"

#include <span>

namespace vcl::win32 {

// A 32-bit icon of the picture at the side asked for: the XPM image at 32 pixels, else the
// smallest larger picture that is at least that side; nullptr when there is none.
HICON MakeIcon(const char* const* xpm, std::span<const TIconPicture> larger, int side);
// The side of a button's glyph at the display's density: the pixel pictures' at 96 pixels per
// inch, in proportion at any other.
int GlyphSide();
// Draws a button's glyph with its top-left corner at (x, y), GlyphSide() pixels square: the normal
// picture, or the greyed one while the button is disabled. At the pixel pictures' own side they
// are drawn, the key colour transparent; at any other the core's vector art.
void DrawGlyph(HDC dc, backend::ButtonGlyph glyph, int x, int y, bool enabled);

}  // namespace vcl::win32
