// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one line of text that labels and static texts show: the text, its alignment, and its
// width, measured when the text or the font changes rather than at every paint.

#include "vcl/graphics.h"

#include <string>

namespace vcl {
class TControl;
}

namespace vcl::detail {

class CaptionLine {
public:
    const std::string& Text() const { return text_; }
    // False when the line already holds this text.
    bool SetText(const std::string& text);
    // The caption setter of the controls that show a caption line: the new text, then relayout
    // (the control's size and repaint), then the news for a screen reader.
    template <class Relayout>
    void Change(const TControl& control, const std::string& text, Relayout relayout) {
        if (text == text_) return;
        Changing(control);
        std::string before = text_;
        SetText(text);
        relayout();
        Changed(control, before);
    }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { alignment_ = alignment; }

    // Measures the text in font; the control sizes itself from the result.
    TTextExtent Measure(const TFont& font);
    // Fills rect with fill, then draws the text along its top, placed by the alignment.
    void Paint(TCanvas& canvas, const TRect& rect, TColor fill, const TFont& font) const;

private:
    // Before the new text, and after it with the text before.
    static void Changing(const TControl& control);
    static void Changed(const TControl& control, const std::string& before);

    std::string text_;
    int width_ = 0;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};

}  // namespace vcl::detail
