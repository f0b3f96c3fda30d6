// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one line of text that labels and static texts show: the text, its alignment, and its
// width, measured when the text or the font changes rather than at every paint.

#include "vcl/graphics.h"

#include <string>

namespace vcl::detail {

class CaptionLine {
public:
    const std::string& Text() const { return text_; }
    // False when the line already holds this text.
    bool SetText(const std::string& text);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { alignment_ = alignment; }

    // Measures the text in font; the control sizes itself from the result.
    TTextExtent Measure(const TFont& font);
    // Fills rect with fill, then draws the text along its top, placed by the alignment.
    void Paint(TCanvas& canvas, const TRect& rect, TColor fill, const TFont& font) const;

private:
    std::string text_;
    int width_ = 0;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};

}  // namespace vcl::detail
