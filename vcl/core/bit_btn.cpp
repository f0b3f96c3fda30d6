// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/bit_btn.h"

#include "vcl/backend.h"
#include "vcl/form.h"

#include <array>

namespace vcl {

namespace {

// Holds no caption, unlike the other traits of a kind: captions are set at run time through
// SetStandardCaption.
struct KindTraits {
    backend::ButtonGlyph glyph;
    bool isDefault;
    bool isCancel;
    int modalResult;
};

KindTraits TraitsOf(TBitBtnKind kind) {
    switch (kind) {
    case TBitBtnKind::bkOK: return {backend::ButtonGlyph::Ok, true, false, 1};
    case TBitBtnKind::bkNo: return {backend::ButtonGlyph::No, false, true, 7};
    case TBitBtnKind::bkClose: return {backend::ButtonGlyph::Close, false, false, 0};
    case TBitBtnKind::bkCustom: break;
    }
    return {backend::ButtonGlyph::None, false, false, 0};
}

// Indexed by the numeric value of the kind, so each TBitBtnKind must stay below 4. Entries are
// empty until they are set.
std::array<std::string, 4>& StandardCaptions() {
    static std::array<std::string, 4> captions;
    return captions;
}

}  // namespace

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {}

// Reaches only later calls of SetKind; buttons that already took a caption keep it.
void TBitBtn::SetStandardCaption(TBitBtnKind kind, const std::string& caption) {
    StandardCaptions()[std::size_t(kind)] = caption;
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    const KindTraits traits = TraitsOf(kind);
    // For bkCustom this clears the glyph, and the lines below clear both roles and the modal
    // result, so nothing of an earlier kind remains except its caption.
    Native().SetGlyph(traits.glyph);
    SetDefault(traits.isDefault);
    SetCancel(traits.isCancel);
    SetModalResult(traits.modalResult);
    if (Caption().empty()) SetCaption(StandardCaptions()[std::size_t(kind)]);
}

void TBitBtn::Click() {
    if (kind_ == TBitBtnKind::bkClose) {
        if (TForm* form = ParentForm()) {
            // The form closes without a modal result being set or OnClick being run.
            form->Close();
            return;
        }
    }
    TButton::Click();
}

}  // namespace vcl
