// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TLabel: one line of text painted by its parent. It sizes itself to its text whenever the
// caption or the font changes, keeping its Left (also when centred), and fills its rectangle
// with its colour (the parent's) before drawing. It takes no focus and no input.

#include "vcl/caption_line.h"
#include "vcl/control.h"

#include <string>

namespace vcl {

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);

    const std::string& Caption() const { return caption_.Text(); }
    void SetCaption(const std::string& caption);
    TAlignment Alignment() const { return caption_.Alignment(); }
    void SetAlignment(TAlignment alignment);
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::StaticText; }
    std::string AccessibleCaption() const override { return Caption(); }
    std::optional<std::string> AccessibleText() const override { return Caption(); }

    void Paint(TCanvas& canvas) const override;

protected:
    void FontChanged() override;

private:
    void AdjustSize();

    detail::CaptionLine caption_;
};

}  // namespace vcl
