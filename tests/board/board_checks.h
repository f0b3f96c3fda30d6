// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks of the board as the window shows it, shared by the board tests and the long run.

#include "tests/support/window_fixture.h"

#include <cstdint>
#include <initializer_list>
#include <string>

// Which phase the enabled states carry: "colour choice", "switching", or "mixed" when they
// agree with neither.
inline std::string Phase() {
    const lumetra::TForm1& f = *Form1;
    bool allButtons = true, noButton = true;
    for (const vcl::TButton* b : f.Tables.PositionButtons) {
        allButtons &= b->Enabled();
        noButton &= !b->Enabled();
    }
    if (!f.BitBtn2->Enabled()) return "mixed";
    if (f.BitBtn1->Enabled() && f.RadioGroup1->Enabled() && !f.UpDown1->Enabled() && noButton) return "colour choice";
    if (!f.BitBtn1->Enabled() && !f.RadioGroup1->Enabled() && f.UpDown1->Enabled() && allButtons) return "switching";
    return "mixed";
}

// Every invariant of the board: the total is the sum of the weights that are on, weight labels
// are shown exactly for positions that are on, the n rightmost positions are in play with all
// five play controls, and the count read-outs agree.
inline void CheckInvariants() {
    const lumetra::PositionTables& t = Form1->Tables;
    std::int64_t sum = 0;
    const int n = Form1->UpDown1->Position();
    for (std::size_t i = 0; i < 32; ++i) {
        if (On(int(i))) sum += std::int64_t(1) << (31 - i);
        QCOMPARE(t.WeightLabels[i]->Visible(), On(int(i)));
        const bool inPlay = int(i) >= 32 - n;
        for (const vcl::TControl* c : std::initializer_list<const vcl::TControl*>{
                 t.WhiteDiscs[i], t.NavyDiscs[i], t.IndicatorDiscs[i], t.PositionButtons[i], t.BaseLabels[i]})
            QCOMPARE(c->Visible(), inPlay);
    }
    QCOMPARE(Form1->Board().RunningTotal(), sum);
    QCOMPARE(Total(), std::to_string(sum));
    QCOMPARE(Form1->Edit1->Text(), std::to_string(n));
    QCOMPARE(Form1->Label1->Caption(), std::to_string(n - 1));
}

// No disabled or hidden control has the focus: neither the control that the form reports nor
// the widget that Qt reports.
inline void CheckFocusIsOnAControlThatCanTakeIt() {
    if (const vcl::TWinControl* active = Form1->ActiveControl())
        QVERIFY2(active->CanFocus(), qPrintable(QString("focus on %1 (Tag %2), which cannot take it")
                                                    .arg(QString::fromStdString(active->Name())).arg(active->Tag())));
    if (const QWidget* focus = QApplication::focusWidget(); focus && focus->window() == W(Form1))
        QVERIFY2(focus->isEnabled() && focus->isVisible(), qPrintable("focus on " + focus->objectName()));
}
