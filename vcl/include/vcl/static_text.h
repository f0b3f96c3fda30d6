// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TStaticText: a windowed line of text. It sizes itself to its text, has no border, is filled
// with its colour (the parent's), and is never a tab stop; it can take the focus only through
// the arrow keys.

#include "vcl/caption_line.h"
#include "vcl/control.h"

#include <string>

namespace vcl {

class TStaticText : public TWinControl {
public:
    explicit TStaticText(TComponent* owner);

    const std::string& Caption() const { return caption_.Text(); }
    void SetCaption(const std::string& caption);
    TAlignment Alignment() const { return caption_.Alignment(); }
    void SetAlignment(TAlignment alignment);
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::StaticText; }
    std::string AccessibleCaption() const override { return Caption(); }
    std::optional<std::string> AccessibleText() const override { return Caption(); }

protected:
    void PaintBackground(TCanvas& canvas) const override;
    void FontChanged() override;

private:
    void AdjustSize();

    detail::CaptionLine caption_;
};

}  // namespace vcl
