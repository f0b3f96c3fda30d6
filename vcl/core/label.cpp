// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/label.h"


namespace vcl {

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetCaption(const std::string& caption) {
    caption_.Change(*this, caption, [this] {
        AdjustSize();
        Invalidate();
    });
}

void TLabel::SetAlignment(TAlignment alignment) {
    caption_.SetAlignment(alignment);
    Invalidate();
}

// A colour or style change keeps the size, so AdjustSize alone would not repaint.
void TLabel::FontChanged() {
    AdjustSize();
    Invalidate();
}

void TLabel::AdjustSize() {
    const TTextExtent extent = caption_.Measure(Font());
    SetBounds(Left(), Top(), extent.Width, extent.Height);
}

void TLabel::Paint(TCanvas& canvas) const {
    caption_.Paint(canvas, {0, 0, Width(), Height()}, Color(), Font());
}

}  // namespace vcl
