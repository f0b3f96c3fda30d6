// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The glyphs of the component layer's bitmap buttons, described once for every backend: the
// pixel pictures a display of ordinary density shows, and the same design as vector art, which a
// denser display draws at its own resolution so that the glyph stays as sharp as the caption.
//
// The pixel pictures of each glyph are an XPM image 36 x 18 holding two pictures of 18 x 18 side
// by side: the normal picture at x 0..17 and the greyed (disabled) picture at x 18..35. The
// colour of the bottom-left pixel (x 0, y 17) is the transparent key colour of the pair; it
// fills the background of both pictures and is used nowhere else in the art.
//
// The greyed picture is the glyph's dark shapes drawn in grey (#808080) over a white (#FFFFFF)
// copy of themselves shifted one pixel down and to the right, the usual engraved look of a
// disabled button glyph; the vector art is greyed the same way (kGreyedInk over kGreyedShine).

#include "vcl/backend.h"
#include "vcl/graphics.h"
#include "vcl/xpm_pixels.h"

#include <span>

namespace vcl::glyphs {

extern const char* const kOk[];     // a green check mark
extern const char* const kNo[];     // a red circle crossed by a diagonal bar (a "no" sign)
extern const char* const kClose[];  // a door standing open in its frame, with a knob

// The XPM image of a glyph's two pictures; nullptr for none.
const char* const* PixelArt(backend::ButtonGlyph glyph);
// The two pictures decoded, the key colour transparent; no pixels for none.
XpmPixels PixelPictures(backend::ButtonGlyph glyph);

// The side of a picture; the vector art is drawn in a grid of this side, anti-aliased.
inline constexpr int kSide = 18;
inline constexpr TColor kGreyedInk = RGB(0x80, 0x80, 0x80);
inline constexpr TColor kGreyedShine = RGB(0xFF, 0xFF, 0xFF);

struct Point {
    double X = 0, Y = 0;
};

enum class MarkKind {
    // A line through Points, after a circle round Centre of Radius where Radius > 0: stroked as
    // one path in Color, Width wide, with round ends and joins.
    Stroke,
    // The rectangle at Corner of Size filled with Color.
    Box,
    // The rectangle's outline in Color, Width wide, with square ends and bevelled joins.
    Frame,
    // The polygon through Points filled with Fill (odd-even), outlined in Color, Width wide,
    // with square ends and sharp (mitred) joins.
    Polygon,
    // A circle round Centre of Radius filled with Color.
    Disc,
};

// One shape of the vector art; the shapes are drawn in order, each over the ones before.
struct Mark {
    MarkKind Kind;
    TColor Color;
    double Width = 0;
    std::span<const Point> Points{};
    Point Centre{};
    double Radius = 0;
    Point Corner{}, Size{};
    TColor Fill = 0;
};

// A glyph's vector art; empty for none.
std::span<const Mark> VectorArt(backend::ButtonGlyph glyph);

}  // namespace vcl::glyphs
