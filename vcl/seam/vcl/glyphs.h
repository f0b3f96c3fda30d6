// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Glyphs for the component layer's bitmap buttons, which every backend draws.
//
// Each glyph is an XPM image 36 x 18 holding two pictures of 18 x 18 side by side: the normal
// picture at x 0..17 and the greyed (disabled) picture at x 18..35. The colour of the
// bottom-left pixel (x 0, y 17) is the transparent key colour of the pair; it fills the
// background of both pictures and is used nowhere else in the art.
//
// The greyed picture is the glyph's dark shapes drawn in grey (#808080) over a white (#FFFFFF)
// copy of themselves shifted one pixel down and to the right, the usual engraved look of a
// disabled button glyph.
namespace vcl::glyphs {

extern const char* const kOk[];     // a green check mark
extern const char* const kNo[];     // a red circle crossed by a diagonal bar (a "no" sign)
extern const char* const kClose[];  // a door standing open in its frame, with a knob

}  // namespace vcl::glyphs
