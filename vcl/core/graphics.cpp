// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/graphics.h"

#include <cmath>

namespace vcl {

// OnChange is not copied, so a change to the copy never calls the original's handler; the loaded
// font is shared.
TFont::TFont(const TFont& o)
    : resolved_(o.resolved_), name_(o.name_), height_(o.height_), style_(o.style_), color_(o.color_),
      charset_(o.charset_) {}

void TFont::SetName(const std::string& name) { if (name != name_) { name_ = name; Changed(); } }
void TFont::SetHeight(int height) { if (height != height_) { height_ = height; Changed(); } }
int TFont::Size() const { return int(std::lround(-height_ * 72.0 / PixelsPerInch)); }
// The height is stored negative, as an em size: at 96 pixels per inch, 10 points give 13.33, cut
// to -13, which Size() rounds from 9.75 back to 10.
void TFont::SetSize(int points) { SetHeight(-int(points * PixelsPerInch / 72)); }
void TFont::SetStyle(TFontStyles style) { if (style != style_) { style_ = style; Changed(); } }
void TFont::SetColor(TColor color) { if (color != color_) { color_ = color; Changed(); } }
void TFont::SetCharset(TFontCharset charset) { if (charset != charset_) { charset_ = charset; Changed(); } }

void TFont::Assign(const TFont& other) {
    if (*this == other) return;
    name_ = other.name_, height_ = other.height_, style_ = other.style_;
    color_ = other.color_, charset_ = other.charset_;
    resolved_ = other.resolved_;  // the same description: share the toolkit's font
    if (OnChange) OnChange();
}

bool TFont::operator==(const TFont& o) const {
    return name_ == o.name_ && height_ == o.height_ && style_ == o.style_ && color_ == o.color_ &&
           charset_ == o.charset_;
}

// Resolve() checks only the generation of a font it finds, so the old one must be dropped here,
// and before OnChange, whose handler may measure text.
void TFont::Changed() {
    resolved_.reset();
    if (OnChange) OnChange();
}

// OnChanging runs while the old colour still stands, OnChange once the new one is set; an equal
// colour calls neither.
void TBrush::SetColor(TColor color) {
    if (color == color_) return;
    if (OnChanging) OnChanging();
    color_ = color;
    if (OnChange) OnChange();
}

}  // namespace vcl
