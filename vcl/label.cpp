/*
 * Keeps a label's bounds fitted to its caption: AdjustSize measures each new caption or font and
 * stores the width that Paint later uses.
 */
#include "vcl/label.h"

#include "vcl/accessible_events.h"

#include <utility>

namespace vcl {

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetCaption(const std::string& caption) {
    if (caption == caption_) return;
    // AccessibleCaptionChanged reads the new text from the control itself, so caption_ must change
    // before that call and the old text travels separately.
    const std::string before = std::exchange(caption_, caption);
    AdjustSize();
    Invalidate();
    detail::AccessibleCaptionChanged(*this, before);
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    Invalidate();
}

// A colour or style change keeps the size, so AdjustSize alone would not repaint.
void TLabel::FontChanged() {
    AdjustSize();
    Invalidate();
}

void TLabel::AdjustSize() {
    const TTextExtent extent = TextExtent(Font(), caption_);
    textWidth_ = extent.Width;
    // Left and top stay put, so the label grows rightwards and downwards whatever its alignment.
    SetBounds(Left(), Top(), extent.Width, extent.Height);
}

void TLabel::Paint(TCanvas& canvas) const {
    DrawCaption(canvas, {0, 0, Width(), Height()}, Color(), caption_, textWidth_, Font(), alignment_);
}

}  // namespace vcl
