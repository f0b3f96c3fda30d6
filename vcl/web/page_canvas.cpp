// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_canvas.h"

#include "page_dom.h"
#include "page_fonts.h"

#include <algorithm>

namespace vcl {

namespace web {

// A TColor keeps red in its lowest byte and the page wants it in the highest, so red and blue
// trade places and green stays: 0x0000FF becomes 0xFF0000.
int Rgb(TColor color) {
    const TColor c = ColorToRGB(color);
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

void PageCanvas::FillRect(const TRect& r, TColor color) {
    // The rectangle is cut to the current origin's area, a child's after EnterChild: in a width of
    // 10, left -5 and right 20 become 0 and 10.
    const int left = std::max(r.Left, 0), top = std::max(r.Top, 0);
    const int right = std::min(r.Right, width_), bottom = std::min(r.Bottom, height_);
    if (right > left && bottom > top) page::FillRect(left, top, right - left, bottom - top, Rgb(color));
}

void PageCanvas::TextOut(int x, int y, const std::string& text, const TFont& font) {
    const TTextExtent extent = TextExtent(font, text);
    // Text that fits whole passes -1 for both sizes, which spares the page the clipping.
    const bool inside = x >= 0 && y >= 0 && x + extent.Width <= width_ && y + extent.Height <= height_;
    page::TextOut(x, y, PageFontOf(font), Rgb(font.Color()), text, inside ? -1 : width_, inside ? -1 : height_);
}

void PageCanvas::Ellipse(const TRect& r, TColor brush, TColor pen) {
    if (r.Width() <= 0 || r.Height() <= 0) return;
    page::Ellipse(r.Left, r.Top, r.Width(), r.Height(), Rgb(brush), Rgb(pen));
}

bool PageCanvas::Exposed(const TRect& a) const {
    // Edges that merely touch do not count as overlap. EnterChild leaves exposed_ alone, so the
    // area is compared in the window's coordinates, not a child's.
    return a.Left < exposed_.Right && exposed_.Left < a.Right && a.Top < exposed_.Bottom && exposed_.Top < a.Bottom;
}

void PageCanvas::EnterChild(const TRect& bounds) {
    page::Origin(bounds.Left, bounds.Top);
    width_ = bounds.Width(), height_ = bounds.Height();
}

void FaceProbe::FillRect(const TRect& r, TColor color) {
    // A second fill, or one that leaves part of the area uncovered, rules out a plain face for
    // good, since more_ is not reset.
    if (face_ || r.Left > 0 || r.Top > 0 || r.Right < width_ || r.Bottom < height_) more_ = true;
    face_.emplace();
    face_->Colour = color;
}

void FaceProbe::Line(int x1, int y1, int x2, int y2, TColor pen) {
    // The last pixel is one less than the size: in a width of 100, a line at y 0 from x 0 to 99,
    // in either direction, is the top edge. A line drawn before the fill finds no face_ and counts
    // as more.
    const int right = width_ - 1, bottom = height_ - 1;
    const bool across = std::min(x1, x2) == 0 && std::max(x1, x2) == right;
    const bool down = std::min(y1, y2) == 0 && std::max(y1, y2) == bottom;
    std::optional<TColor>* edge = nullptr;
    if (face_ && y1 == y2 && across) edge = y1 == 0 ? &face_->Top : y1 == bottom ? &face_->Bottom : nullptr;
    if (face_ && x1 == x2 && down) edge = x1 == 0 ? &face_->Left : x1 == right ? &face_->Right : nullptr;
    if (!edge) {
        more_ = true;
        return;
    }
    // Lines drawn later cover the corners they share with earlier ones; the page draws the
    // right and bottom edges over the left and top ones.
    if ((edge == &face_->Top || edge == &face_->Left) && (face_->Bottom || face_->Right)) more_ = true;
    *edge = pen;
}

void PageCanvas::Line(int x1, int y1, int x2, int y2, TColor pen) { page::Line(x1, y1, x2, y2, Rgb(pen)); }

}  // namespace web
}  // namespace vcl
