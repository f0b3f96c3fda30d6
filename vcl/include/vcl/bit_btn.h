// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TBitBtn: a push button with a glyph left of its caption, both centred together, 4 pixels
// apart. Its Kind sets the glyph, the Default and Cancel roles and the ModalResult, and the
// kind's standard caption when the button has no caption of its own. A bkClose button closes
// its form instead of running OnClick.
//
// The layer speaks no language: the program words the kinds' standard captions itself, with
// SetStandardCaption, before it sets the kinds of its buttons.

#include "vcl/button.h"

namespace vcl {

enum class TBitBtnKind { bkCustom, bkOK, bkNo, bkClose };

class TBitBtn : public TButton {
public:
    // The glyph's side and the gap between glyph and caption, in pixels.
    static constexpr int kGlyphSize = 18;
    static constexpr int kSpacing = kGlyphSpacing;

    explicit TBitBtn(TComponent* owner);

    // The caption a button of this kind takes when its kind is set and it has none of its own;
    // empty until the program sets it.
    static void SetStandardCaption(TBitBtnKind kind, const std::string& caption);

    TBitBtnKind Kind() const { return kind_; }
    void SetKind(TBitBtnKind kind);

    void Click() override;
    bool HasGlyph() const override { return true; }

private:
    TBitBtnKind kind_ = TBitBtnKind::bkCustom;
};

}  // namespace vcl
