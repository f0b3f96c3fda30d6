// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bitmap button's glyph drawn from the core's vector art (GDI+, anti-aliased), for a display
// denser than the pixel pictures' own.

#include "win32_api.h"

namespace vcl::win32 {

// The glyph in a square of side pixels with its top-left corner at (x, y): the normal picture,
// or the greyed one.
void DrawGlyphArt(HDC dc, backend::ButtonGlyph glyph, int x, int y, int side, bool greyed);

}  // namespace vcl::win32
