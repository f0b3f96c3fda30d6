// SPDX-License-Identifier: GPL-3.0-or-later
// Tab and Shift+Tab on the real window from a static text, where only the arrow keys put the
// focus: the static text holds a place in the tab order, and Tab goes on from that place.

#include "tests/window/window_test.h"

using namespace vcl;

class TstFocusKeys : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QVERIFY(QTest::qWaitForWindowActive(W(Form1)));
        Form1->BitBtn1->SetFocus();
    }
    // Whatever a test clicked, the reset puts the board back in its start state.
    void cleanup() { Key(Qt::Key_Escape); }

    // In GroupBox1, Right from BitBtn1 passes BitBtn2 and BitBtn3 and skips UpDown1 (it takes
    // no focus) and the disabled Edit1: three presses reach StaticText4, four StaticText5. The
    // next tab stop after them is the selected colour, the one before them BitBtn3.
    void tabFromStaticText_data() {
        QTest::addColumn<int>("rights");
        QTest::addColumn<QString>("staticText");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("expected");
        QTest::newRow("StaticText4, Tab") << 3 << "StaticText4" << true << "Gelb";
        QTest::newRow("StaticText4, Shift+Tab") << 3 << "StaticText4" << false << "BitBtn3";
        QTest::newRow("StaticText5, Tab") << 4 << "StaticText5" << true << "Gelb";
        QTest::newRow("StaticText5, Shift+Tab") << 4 << "StaticText5" << false << "BitBtn3";
    }
    void tabFromStaticText() {
        QFETCH(int, rights);
        QFETCH(QString, staticText);
        QFETCH(bool, forward);
        QFETCH(QString, expected);
        for (int i = 0; i < rights; ++i) Key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), Named(staticText));
        if (forward)
            Key(Qt::Key_Tab);
        else
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Named(expected));
    }

    // The way the fault showed: at start, Right three times, Tab, Space. Had Tab jumped to the
    // first tab stop, BitBtn1, Space would have confirmed the colour.
    void spaceAfterTabFromStaticTextConfirmsNothing() {
        for (int i = 0; i < 3; ++i) Key(Qt::Key_Right);
        Key(Qt::Key_Tab);
        Key(Qt::Key_Space);
        QVERIFY(Form1->BitBtn1->Enabled());
        QVERIFY(!Form1->UpDown1->Enabled());
        QCOMPARE(Form1->RadioGroup1->ItemIndex(), 0);
    }
};

LUMETRA_WINDOW_TEST_MAIN(TstFocusKeys)
#include "tst_focus_keys.moc"
