// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The caption of the controls that show one line of text (TLabel, TStaticText): the one
// caption setter, alignment and screen-reader text they share. The control sizes itself to its
// text whenever the caption or the font changes, keeping its Left (also when centred), and keeps
// extraHeight pixels of room around the line, split above and below.

#include "vcl/caption_line.h"
#include "vcl/control.h"

#include <optional>
#include <string>

namespace vcl {

template <class Base, int extraHeight>
class TCaptioned : public Base {
public:
    using Base::Base;

    const std::string& Caption() const { return caption_.Text(); }
    void SetCaption(const std::string& caption) {
        caption_.Change(*this, caption, [this] {
            AdjustSize();
            this->Invalidate();
        });
    }
    TAlignment Alignment() const { return caption_.Alignment(); }
    void SetAlignment(TAlignment alignment) {
        caption_.SetAlignment(alignment);
        this->Invalidate();
    }

    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::StaticText; }
    std::string AccessibleCaption() const override { return Caption(); }
    std::optional<std::string> AccessibleText() const override { return Caption(); }

protected:
    // A colour or style change keeps the size, so AdjustSize alone would not repaint.
    void FontChanged() override {
        Base::FontChanged();
        AdjustSize();
        this->Invalidate();
    }
    // Fills the control with its colour (its parent's) and draws the line along its top.
    void PaintCaption(TCanvas& canvas) const {
        caption_.Paint(canvas, {0, 0, this->Width(), this->Height()}, this->Color(), this->Font());
    }

private:
    void AdjustSize() {
        const TTextExtent extent = caption_.Measure(this->Font());
        this->SetBounds(this->Left(), this->Top(), extent.Width, extent.Height + extraHeight);
    }

    detail::CaptionLine caption_;
};

}  // namespace vcl
