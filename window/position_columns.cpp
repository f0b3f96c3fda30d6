// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/position_columns.h"

#include "vcl/button.h"
#include "vcl/conversions.h"
#include "vcl/form.h"
#include "vcl/label.h"
#include "vcl/panel.h"
#include "vcl/shape.h"

namespace lumetra {

using namespace vcl;

// One table is made whole before the next, each in position order: the labels and discs are
// painted in the order they were placed, so this order decides what lies over what. The
// settings of each control follow the same order throughout.
void CreatePositionColumns(TForm& form, TPanel& panel, PositionTables& tables,
                           const TNotifyEvent& positionButtonClick) {
    // The base labels' font starts from the panel's; its character set stays that of the
    // window's font. Made once and handed over whole, so no label measures its text in a font
    // on the way to this one.
    TFont baseFont(panel.Font());
    baseFont.SetSize(13);
    baseFont.SetName("Courier New");
    baseFont.SetStyle(TFontStyles(TFontStyle::fsBold));
    baseFont.SetColor(clNavy);
    for (int i = 0; i < kPositionCount; ++i) {
        auto* label = new TLabel(&form);
        tables.BaseLabels[i] = label;
        label->SetParent(&panel);
        label->SetWidth(16);
        label->SetLeft(44 + 32 * i);
        label->SetTop(73);
        label->SetAlignment(TAlignment::taCenter);
        label->Font().Assign(baseFont);
        label->SetTag(i);
        label->SetCaption("2");
        label->Show();
    }

    for (int i = 0; i < kPositionCount; ++i) {
        auto* button = new TButton(&form);
        tables.PositionButtons[i] = button;
        button->SetParent(&panel);
        button->SetWidth(30);
        button->SetLeft(40 + 32 * i);
        button->SetTop(45);
        button->SetCaption(IntToStr(ExponentOf(i)));
        button->SetTag(i);
        button->Show();
        button->OnClick = positionButtonClick;
    }

    for (int i = 0; i < kPositionCount; ++i) {
        auto* disc = new TShape(&form);
        tables.NavyDiscs[i] = disc;
        disc->SetParent(&panel);
        disc->SetTop(80);
        disc->SetLeft(40 + 32 * i);
        disc->SetWidth(26);
        disc->SetShape(TShapeType::stCircle);
        disc->Brush().SetColor(clNavy);
        disc->SetTag(i);
        disc->Show();
    }

    for (int i = 0; i < kPositionCount; ++i) {
        auto* disc = new TShape(&form);
        tables.WhiteDiscs[i] = disc;
        disc->SetParent(&panel);
        disc->SetWidth(26);
        disc->SetLeft(40 + 32 * i);
        disc->SetTop(80);
        disc->SetShape(TShapeType::stCircle);
        disc->Brush().SetColor(clWhite);
        disc->SetTag(i);
        disc->Show();
    }

    for (int i = 0; i < kPositionCount; ++i) {
        auto* disc = new TShape(&form);
        tables.IndicatorDiscs[i] = disc;
        disc->SetParent(&panel);
        disc->SetWidth(16);
        disc->SetLeft(45 + 32 * i);
        disc->SetTop(80);
        disc->SetShape(TShapeType::stCircle);
        disc->Brush().SetColor(clSilver);  // off
        disc->SetTag(i);
        disc->Show();
    }

    // The window fills whatever its controls leave uncovered (the margins around Panel1 and the
    // strip above the status bar) in silver; its Color, and so the panel's, stays clBtnFace.
    form.Brush().SetColor(clSilver);

    // The staircase: each step 32 pixels right of and one line of the panel's font (13 pixels)
    // above the one before, so successive labels touch without overlapping.
    for (int i = 0; i < kPositionCount; ++i) {
        auto* label = new TLabel(&form);
        tables.WeightLabels[i] = label;
        label->SetParent(&panel);
        label->SetWidth(16);
        label->SetLeft(48 + 32 * i);
        label->SetTop(535 - 13 * i);
        label->SetAlignment(TAlignment::taCenter);
        label->SetCaption(WeightCaption(ExponentOf(i)));
        label->SetTag(i);
        label->Show();
    }
}

}  // namespace lumetra
