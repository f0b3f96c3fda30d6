#include "label.h"

namespace vcl {

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    AdjustSize();
    Invalidate();
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    Invalidate();
}

void TLabel::FontChanged() { AdjustSize(); }

void TLabel::AdjustSize() {
    const TTextExtent extent = TextExtent(Font(), caption_);
    SetBounds(Left(), Top(), extent.Width, extent.Height);
}

void TLabel::Paint(TCanvas& canvas) const {
    canvas.FillRect({0, 0, Width(), Height()}, Color());
    const int textWidth = TextExtent(Font(), caption_).Width;
    int x = 0;
    if (alignment_ == TAlignment::taCenter) x = (Width() - textWidth) / 2;
    if (alignment_ == TAlignment::taRightJustify) x = Width() - textWidth;
    canvas.TextOut(x, 0, caption_, Font());
}

}  // namespace vcl
