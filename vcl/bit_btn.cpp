/*
 * Turns a push button into one of a few standard kinds, each with its glyph, caption, modal result
 * and Enter or Escape role. SetKind looks these up and passes them to the Qt widget and the
 * TButton setters. The kind is also kept for Click, where a close button inside a form closes that
 * form instead of taking the usual TButton path.
 */
#include "vcl/bit_btn.h"

#include "vcl/form.h"
#include "vcl/glyphs.h"
#include "vcl/widget_host.h"

#include <QBitmap>
#include <QIcon>
#include <QPushButton>

namespace vcl {

namespace {

struct KindTraits {
    const char* const* glyph;
    bool isDefault;
    bool isCancel;
    int modalResult;
    const char* caption;
};

KindTraits TraitsOf(TBitBtnKind kind) {
    switch (kind) {
    case TBitBtnKind::bkOK: return {glyphs::kOk, true, false, 1, "OK"};
    case TBitBtnKind::bkNo: return {glyphs::kNo, false, true, 7, "&Nein"};
    case TBitBtnKind::bkClose: return {glyphs::kClose, false, false, 0, "S&chließen"};
    case TBitBtnKind::bkCustom: break;
    }
    return {nullptr, false, false, 0, ""};
}

// A glyph holds the normal and the greyed picture side by side; its bottom-left pixel gives the
// colour that is drawn transparent.
QIcon IconFromGlyph(const char* const* xpm) {
    QPixmap pair(xpm);
    const QColor key = pair.toImage().pixelColor(0, pair.height() - 1);
    pair.setMask(pair.createMaskFromColor(key, Qt::MaskInColor));
    const int side = pair.height();
    QIcon icon;
    // The height serves as the side of one picture, so a glyph of 36 by 18 pixels splits at x =
    // 18. The mask is set before the split, so both halves carry it.
    icon.addPixmap(pair.copy(0, 0, side, side), QIcon::Normal);
    icon.addPixmap(pair.copy(side, 0, side, side), QIcon::Disabled);
    return icon;
}

}  // namespace

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    const KindTraits traits = TraitsOf(kind);
    auto* widget = static_cast<QPushButton*>(Host().Widget());
    widget->setIcon(traits.glyph ? IconFromGlyph(traits.glyph) : QIcon());
    widget->setIconSize(QSize(kGlyphSize, kGlyphSize));
    SetDefault(traits.isDefault);
    SetCancel(traits.isCancel);
    SetModalResult(traits.modalResult);
    // A caption already present is kept, even one left by an earlier kind.
    if (Caption().empty()) SetCaption(traits.caption);
}

void TBitBtn::Click() {
    if (kind_ == TBitBtnKind::bkClose) {
        if (TForm* form = ParentForm()) {
            // Closing replaces the normal click: neither the modal result nor OnClick is reached.
            form->Close();
            return;
        }
    }
    TButton::Click();
}

}  // namespace vcl
