// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/caption_line.h"

#include "vcl/backend.h"

namespace vcl::detail {

bool CaptionLine::SetText(const std::string& text) {
    if (text == text_) return false;
    text_ = text;
    return true;
}

// Has to run before SetText, because it notes the description as it stands now.
void CaptionLine::Changing(const TControl& control) { backend::DescriptionsChanging(control); }

void CaptionLine::Changed(const TControl& control, const std::string& before) {
    backend::TheBackend().CaptionChanged(control, before);
}

// Keeps the width that Paint centres with, so a new text or font needs measuring before the next
// Paint.
TTextExtent CaptionLine::Measure(const TFont& font) {
    const TTextExtent extent = TextExtent(font, text_);
    width_ = extent.Width;
    return extent;
}

void CaptionLine::Paint(TCanvas& canvas, const TRect& rect, TColor fill, const TFont& font) const {
    canvas.FillRect(rect, fill);
    // A centred text 40 wide in a rect 100 wide starts 30 in; one 120 wide starts 10 left of the
    // rect.
    const int x = alignment_ == TAlignment::taCenter ? (rect.Width() - width_) / 2 : 0;
    canvas.TextOut(rect.Left + x, rect.Top, text_, font);
}

}  // namespace vcl::detail
