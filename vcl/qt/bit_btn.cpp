// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/bit_btn.h"

#include "vcl/form.h"
#include "glyph_icon.h"
#include "widget_host.h"

#include <QPushButton>

namespace vcl {

namespace {

struct KindTraits {
    detail::Glyph glyph;
    bool isDefault;
    bool isCancel;
    int modalResult;
    const char* caption;
};

KindTraits TraitsOf(TBitBtnKind kind) {
    switch (kind) {
    case TBitBtnKind::bkOK: return {detail::Glyph::Ok, true, false, 1, "OK"};
    case TBitBtnKind::bkNo: return {detail::Glyph::No, false, true, 7, "&Nein"};
    case TBitBtnKind::bkClose: return {detail::Glyph::Close, false, false, 0, "S&chließen"};
    // Custom shares the neutral result below with any value that has no case.
    case TBitBtnKind::bkCustom: break;
    }
    return {detail::Glyph::None, false, false, 0, ""};
}

}  // namespace

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    const KindTraits traits = TraitsOf(kind);
    // The cast is unchecked: it relies on the host holding a QPushButton, as ButtonWindow does.
    auto* widget = static_cast<QPushButton*>(detail::HostOf(*this).Widget());
    widget->setIcon(detail::GlyphIcon(traits.glyph));
    widget->setIconSize(QSize(kGlyphSize, kGlyphSize));
    // All three are overwritten on every call, for bkCustom too, so a caller's own values must be
    // set after the kind.
    SetDefault(traits.isDefault);
    SetCancel(traits.isCancel);
    SetModalResult(traits.modalResult);
    // Only an empty caption is filled: going from bkOK to bkNo swaps glyph and flags but keeps the
    // text OK.
    if (Caption().empty()) SetCaption(traits.caption);
}

void TBitBtn::Click() {
    if (kind_ == TBitBtnKind::bkClose) {
        // Closing replaces the inherited click; without a form at the top of the parent chain, the
        // inherited click runs.
        if (TForm* form = ParentForm()) {
            form->Close();
            return;
        }
    }
    TButton::Click();
}

}  // namespace vcl
