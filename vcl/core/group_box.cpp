// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/group_box.h"

#include "vcl/backend.h"

namespace vcl {

TGroupBox::TGroupBox(TComponent* owner) : TGroupBox(owner, backend::WindowKind::Container) {}

TGroupBox::TGroupBox(TComponent* owner, backend::WindowKind kind) : TWinControl(owner) {
    Attach(backend::TheBackend().CreateWindow(kind, *this));
    SetBounds(0, 0, 185, 105);
}

void TGroupBox::SetCaption(const std::string& caption) {
    caption_ = caption;
    Invalidate();
}

void TGroupBox::PaintBackground(TCanvas& canvas) const {
    canvas.FillRect({0, 0, Width(), Height()}, Color());
    // The frame's top edge runs through the middle of the caption's line.
    const TTextExtent text = TextExtent(Font(), caption_.empty() ? "0" : caption_);
    const int top = text.Height / 2, right = Width() - 1, bottom = Height() - 1;
    // Etched: a shadow line with a highlight line one pixel down and right.
    canvas.Line(0, top, right - 1, top, clBtnShadow);
    canvas.Line(0, top, 0, bottom - 1, clBtnShadow);
    canvas.Line(0, bottom - 1, right - 1, bottom - 1, clBtnShadow);
    canvas.Line(right - 1, top, right - 1, bottom - 1, clBtnShadow);
    canvas.Line(1, top + 1, right - 2, top + 1, clBtnHighlight);
    canvas.Line(1, top + 1, 1, bottom - 2, clBtnHighlight);
    canvas.Line(0, bottom, right, bottom, clBtnHighlight);
    canvas.Line(right, top, right, bottom, clBtnHighlight);
    if (caption_.empty()) return;
    const int textWidth = TextExtent(Font(), caption_).Width;
    canvas.FillRect({8, 0, 8 + textWidth + 4, text.Height}, Color());
    canvas.TextOut(10, 0, caption_, Font());
}

}  // namespace vcl
