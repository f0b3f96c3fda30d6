// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/static_text.h"

#include "vcl/backend.h"

namespace vcl {

TStaticText::TStaticText(TComponent* owner) : TWinControl(owner) {
    Attach(backend::TheBackend().CreateWindow(backend::WindowKind::Container, *this));
    SetBounds(0, 0, 65, 17);
}

void TStaticText::SetCaption(const std::string& caption) {
    caption_.Change(*this, caption, [this] {
        AdjustSize();
        Invalidate();
    });
}

void TStaticText::SetAlignment(TAlignment alignment) {
    caption_.SetAlignment(alignment);
    Invalidate();
}

// The widget repaints itself only when the toolkit's font differs; a colour lives beside it.
void TStaticText::FontChanged() {
    TWinControl::FontChanged();
    AdjustSize();
    Invalidate();
}

void TStaticText::AdjustSize() {
    // The static control keeps two pixels above and below its line of text.
    const TTextExtent extent = caption_.Measure(Font());
    SetBounds(Left(), Top(), extent.Width, extent.Height + 4);
}

void TStaticText::PaintBackground(TCanvas& canvas) const {
    caption_.Paint(canvas, {0, 0, Width(), Height()}, Color(), Font());
}

}  // namespace vcl
