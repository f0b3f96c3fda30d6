// SPDX-License-Identifier: GPL-3.0-or-later
// The bit board in the real window, driven by real mouse clicks and key presses: the start
// state, which input reaches which handler, switching positions, confirming the colour,
// stepping the count, the reset, the guards against a wrong sender or count, and what the
// window then shows.

#include "tests/board/board_checks.h"
#include "tests/support/stderr_capture.h"

#include <functional>
#include <map>

using namespace vcl;

namespace {

// The board in one line: phase, count, the positions that are on, the three read-outs and the
// colour choice.
QString Summary() {
    QString on;
    for (int i = 0; i < 32; ++i)
        if (On(i)) on += QString(" %1").arg(i);
    return QString("%1, %2 in play, on:%3, lblOutput %4, Label3 %5, Label4 %6, item %7")
        .arg(QString::fromStdString(Phase()))
        .arg(Form1->UpDown1->Position())
        .arg(on)
        .arg(QString::fromStdString(Form1->lblOutput->Caption()), QString::fromStdString(Form1->Label3->Caption()),
             QString::fromStdString(Form1->Label4->Caption()))
        .arg(Form1->RadioGroup1->ItemIndex());
}

// Whether the window is as it opened, naming the first control that is not.
void CheckStartState() {
    const WindowState now = CaptureState();
    QVERIFY2(now == Start().state, qPrintable(FirstDifference(now, Start().state)));
}

// Puts UpDown1's range back when a test has widened it.
struct RangeGuard {
    ~RangeGuard() {
        Form1->UpDown1->SetMin(1);
        Form1->UpDown1->SetMax(32);
    }
};

}  // namespace

class TstBoard : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { RestoreWindow(); }

    // The one place where the start state is spelled out; elsewhere it is compared with what
    // the window opened with.
    void startState() {
        const auto& t = Form1->Tables;
        for (std::size_t i = 0; i < 32; ++i) {
            QCOMPARE(InPlay(int(i)), i == 31);
            QCOMPARE(t.PositionButtons[i]->Visible(), i == 31);
            QCOMPARE(t.BaseLabels[i]->Visible(), i == 31);
            QVERIFY(!t.PositionButtons[i]->Enabled());
            QVERIFY(!t.WeightLabels[i]->Visible());
            QCOMPARE(t.IndicatorDiscs[i]->Brush().Color(), clSilver);
        }
        QCOMPARE(Form1->Board().RunningTotal(), 0);
        for (const TLabel* readOut : {Form1->lblOutput, Form1->Label3, Form1->Label4, Form1->Label1})
            QCOMPARE(readOut->Caption(), "0");
        QCOMPARE(Form1->Edit1->Text(), "1");
        QCOMPARE(Form1->UpDown1->Position(), 1);
        QCOMPARE(Form1->RadioGroup1->ItemIndex(), 0);
        QCOMPARE(Phase(), "colour choice");
        CheckStartState();
        // The one visible button is disabled: clicking it changes nothing, not even lblOutput.
        ClickPosition(31);
        Step(true);
        CheckStartState();
    }

    // Each control that takes input, with the click or key that reaches it, and what that
    // changes on the board. A handler bound to the wrong control, or to none, fails here.
    // "open" is: Rot chosen, confirmed, three positions in play, exponent 2 (index 29) on.
    void inputReachesItsHandler_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("after");
        const QString open = "switching, 3 in play, on: 29, lblOutput 2, Label3 4, Label4 4, item 1";
        const QString reset = "colour choice, 1 in play, on:, lblOutput 2, Label3 0, Label4 0, item 0";
        QTest::newRow("BitBtn1 click") << "start" << "click BitBtn1"
                                       << "switching, 1 in play, on:, lblOutput 0, Label3 0, Label4 0, item 0";
        QTest::newRow("Enter on BitBtn1") << "start" << "Enter"
                                          << "switching, 1 in play, on:, lblOutput 0, Label3 0, Label4 0, item 0";
        QTest::newRow("Enter on the item Grün") << "Grün" << "Enter"
                                                << "switching, 1 in play, on:, lblOutput 0, Label3 0, Label4 0, item 2";
        QTest::newRow("item Blau click") << "start" << "click Blau"
                                         << "colour choice, 1 in play, on:, lblOutput 0, Label3 0, Label4 0, item 3";
        QTest::newRow("the setup itself") << "open" << "nothing" << open;
        QTest::newRow("BitBtn2 click") << "open" << "click BitBtn2" << reset;
        QTest::newRow("Esc") << "open" << "Esc" << reset;
        QTest::newRow("UpDown1 up") << "open" << "up"
                                    << "switching, 4 in play, on: 29, lblOutput 2, Label3 4, Label4 4, item 1";
        QTest::newRow("UpDown1 down") << "open" << "down"
                                      << "switching, 2 in play, on: 29, lblOutput 2, Label3 4, Label4 4, item 1";
        QTest::newRow("button 0 click") << "open" << "click 31"
                                        << "switching, 3 in play, on: 29 31, lblOutput 0, Label3 1, Label4 5, item 1";
        QTest::newRow("button 2 click, off") << "open" << "click 29"
                                             << "switching, 3 in play, on:, lblOutput 2, Label3 0, Label4 0, item 1";
        QTest::newRow("Space on button 1") << "open" << "Space on 30"
                                           << "switching, 3 in play, on: 29 30, lblOutput 1, Label3 2, Label4 6, item 1";
        QTest::newRow("Enter on button 1") << "open" << "Enter on 30"
                                           << "switching, 3 in play, on: 29 30, lblOutput 1, Label3 2, Label4 6, item 1";
        // One press of + or - is one step of the count, wherever the focus is: a key handed on to
        // each parent of the focused button would step once per parent.
        QTest::newRow("+ on button 1") << "open" << "+ on 30"
                                       << "switching, 4 in play, on: 29, lblOutput 2, Label3 4, Label4 4, item 1";
        QTest::newRow("- on button 1") << "open" << "- on 30"
                                       << "switching, 2 in play, on: 29, lblOutput 2, Label3 4, Label4 4, item 1";
        QTest::newRow("+ on RESET") << "open" << "+ on RESET"
                                    << "switching, 4 in play, on: 29, lblOutput 2, Label3 4, Label4 4, item 1";
    }
    void inputReachesItsHandler() {
        QFETCH(QString, setup);
        QFETCH(QString, input);
        QFETCH(QString, after);
        if (setup == "Grün") ChooseColour(2);
        if (setup == "open") {
            ChooseColour(1);
            Open(3);
            ClickPosition(29);
        }
        const auto focusPosition = [](int i) { Form1->Tables.PositionButtons[std::size_t(i)]->SetFocus(); };
        // Every step a row may name; a name not here fails the row rather than doing nothing.
        const std::map<QString, std::function<void()>> steps{
            {"nothing", [] {}},
            {"click BitBtn1", [] { Click(Form1->BitBtn1); }},
            {"click BitBtn2", [] { Click(Form1->BitBtn2); }},
            {"click Blau", [] { ChooseColour(3); }},
            {"Enter", [] { Key(Qt::Key_Return); }},
            {"Esc", [] { Key(Qt::Key_Escape); }},
            {"up", [] { Step(true); }},
            {"down", [] { Step(false); }},
            {"click 29", [] { ClickPosition(29); }},
            {"click 31", [] { ClickPosition(31); }},
            {"Space on 30", [&] { focusPosition(30), Key(Qt::Key_Space); }},
            {"Enter on 30", [&] { focusPosition(30), Key(Qt::Key_Return); }},
            {"+ on 30", [&] { focusPosition(30), Key(Qt::Key_Plus); }},
            {"- on 30", [&] { focusPosition(30), Key(Qt::Key_Minus); }},
            {"+ on RESET", [] { Form1->BitBtn2->SetFocus(), Key(Qt::Key_Plus); }},
        };
        const auto step = steps.find(input);
        if (step == steps.end()) QFAIL(qPrintable("no such step: " + input));
        step->second();
        QCOMPARE(Summary(), after);
        CheckInvariants();
    }

    void switchingOnAndOffInEachColour_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("colour");
        QTest::newRow("Gelb") << 0 << int(clYellow);
        QTest::newRow("Rot") << 1 << int(clRed);
        QTest::newRow("Grün") << 2 << int(clGreen);
        QTest::newRow("Blau") << 3 << int(clBlue);
    }
    void switchingOnAndOffInEachColour() {
        QFETCH(int, item);
        QFETCH(int, colour);
        ChooseColour(item);
        QCOMPARE(Form1->RadioGroup1->ItemIndex(), item);
        Open(6);
        ClickPosition(26);  // exponent 5
        QCOMPARE(Form1->lblOutput->Caption(), "5");
        QCOMPARE(Form1->Label3->Caption(), "32");
        QCOMPARE(Total(), "32");
        QVERIFY(Form1->Tables.WeightLabels[26]->Visible());
        QCOMPARE(Form1->Tables.IndicatorDiscs[26]->Brush().Color(), TColor(colour));
        ClickPosition(31);
        QCOMPARE(Form1->lblOutput->Caption(), "0");
        QCOMPARE(Form1->Label3->Caption(), "1");
        QCOMPARE(Total(), "33");
        ClickPosition(26);  // off again
        QCOMPARE(Form1->lblOutput->Caption(), "5");
        QCOMPARE(Form1->Label3->Caption(), "0");
        QCOMPARE(Total(), "1");
        QCOMPARE(Form1->Tables.IndicatorDiscs[26]->Brush().Color(), clSilver);
        QVERIFY(!Form1->Tables.WeightLabels[26]->Visible());
        CheckInvariants();
    }

    // Every button switches its own position and no other; all 32 on give 4294967295 (never
    // negative, never wrapped); exponent 31 alone gives 2147483648 in both read-outs.
    void fullBoard() {
        Open(32);
        QVERIFY(InPlay(0));
        ClickPosition(0);
        QCOMPARE(Form1->lblOutput->Caption(), "31");
        QCOMPARE(Form1->Label3->Caption(), "2147483648");
        QCOMPARE(Total(), "2147483648");
        for (int i = 1; i < 32; ++i) {
            ClickPosition(i);
            QCOMPARE(Form1->lblOutput->Caption(), std::to_string(31 - i));
            for (int j = 0; j < 32; ++j) QCOMPARE(On(j), j <= i);
        }
        QCOMPARE(Total(), "4294967295");
        QCOMPARE(Form1->Board().RunningTotal(), 4294967295LL);
        ClickPosition(0);
        QCOMPARE(Total(), "2147483647");
        QCOMPARE(Form1->Label3->Caption(), "0");
        CheckInvariants();
    }

    // Confirming opens the switching phase and changes nothing else.
    void confirmingEnablesAll32Buttons() {
        Confirm();
        QCOMPARE(Phase(), "switching");
        for (const TButton* button : Form1->Tables.PositionButtons) QVERIFY(button->Enabled());
        CheckInvariants();
        QCOMPARE(Form1->lblOutput->Caption(), "0");
        // A position brought into play afterwards can be switched at once.
        Step(true);
        ClickPosition(30);
        QVERIFY(On(30));
    }

    void steppingTheCount() {
        Confirm();
        Step(false);  // at 1: nothing
        QCOMPARE(Form1->UpDown1->Position(), 1);
        CheckInvariants();
        Step(true);
        QVERIFY(InPlay(30));
        QCOMPARE(Form1->Edit1->Text(), "2");
        QCOMPARE(Form1->Label1->Caption(), "1");
        for (int n = 3; n <= 32; ++n) {
            Step(true);
            CheckInvariants();
        }
        QVERIFY(InPlay(0));
        QCOMPARE(Form1->Label1->Caption(), "31");
        Step(true);  // at 32: nothing
        QCOMPARE(Form1->UpDown1->Position(), 32);
        Step(false);
        QVERIFY(!InPlay(0));
        QCOMPARE(Form1->Edit1->Text(), "31");
        CheckInvariants();
    }

    // Holding an arrow steps one position at a time.
    void holdingAnArrow() {
        Confirm();
        QTest::mousePress(W(Form1->UpDown1), Qt::LeftButton, {}, QPoint(12, 6));
        QTRY_VERIFY_WITH_TIMEOUT(Form1->UpDown1->Position() >= 4, 3000);
        QTest::mouseRelease(W(Form1->UpDown1), Qt::LeftButton, {}, QPoint(12, 6));
        CheckInvariants();
    }

    // A position narrowed out of play while on stays on: its weight label stays in the
    // staircase and its weight in the total; back in play it still shows its colour.
    void narrowingKeepsPositionsOn() {
        ChooseColour(1);
        Open(3);
        ClickPosition(29);  // exponent 2
        Step(false);
        QVERIFY(!InPlay(29));
        QVERIFY(!Form1->Tables.PositionButtons[29]->Visible());
        QVERIFY(Form1->Tables.WeightLabels[29]->Visible());
        QCOMPARE(Total(), "4");
        CheckInvariants();
        Step(true);
        QVERIFY(InPlay(29));
        QCOMPARE(Form1->Tables.IndicatorDiscs[29]->Brush().Color(), clRed);
        ClickPosition(29);
        QCOMPARE(Total(), "0");
        CheckInvariants();
    }

    // The reset brings back the start state in every control but lblOutput, which keeps the
    // exponent switched last (here 1, so that it cannot pass as the "0" of the start).
    void resetInSwitchingPhase_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("click") << false;
        QTest::newRow("Esc") << true;
    }
    void resetInSwitchingPhase() {
        QFETCH(bool, byEscape);
        ChooseColour(3);
        Open(5);
        ClickPosition(27);  // exponent 4
        ClickPosition(31);
        Step(false);        // exponent 4 out of play while on
        ClickPosition(30);  // exponent 1, switched last
        if (byEscape)
            Key(Qt::Key_Escape);
        else
            Click(Form1->BitBtn2);
        QCOMPARE(Form1->lblOutput->Caption(), "1");
        Form1->lblOutput->SetCaption("0");
        CheckStartState();
        // The buttons are disabled again: a click on the one in play changes nothing.
        ClickPosition(31);
        CheckStartState();
        // After a new confirmation the first step up shows index 30 again.
        Confirm();
        Step(true);
        QVERIFY(InPlay(30));
        QVERIFY(!InPlay(29));
        CheckInvariants();
    }

    // In the colour-choice phase the reset only brings the choice back to Gelb.
    void resetInColourChoicePhase() {
        ChooseColour(2);
        Form1->RadioGroup1->SetFocus();
        Key(Qt::Key_Escape);
        CheckStartState();
    }

    // Enter confirms from the start; the disabled BitBtn1 then has lost the focus to no control,
    // so a second Enter does nothing. Enter and Space on a focused position button switch it.
    void keyboard() {
        QCOMPARE(Form1->ActiveControl(), Form1->BitBtn1);
        Key(Qt::Key_Return);
        QVERIFY(!Form1->BitBtn1->Enabled());
        QCOMPARE(Form1->ActiveControl(), nullptr);
        Key(Qt::Key_Return);
        CheckInvariants();
        Key(Qt::Key_Tab);  // BitBtn2, BitBtn3, then the one position button in play
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        QCOMPARE(Form1->ActiveControl(), Form1->Tables.PositionButtons[31]);
        Key(Qt::Key_Return);
        QVERIFY(On(31));
        Key(Qt::Key_Space);
        QVERIFY(!On(31));
        for (auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
            Key(Qt::Key_Return, modifier);
            Key(Qt::Key_Escape, modifier);
        }
        QVERIFY(!On(31));
        QVERIFY(Form1->UpDown1->Enabled());  // no reset either
    }

    // The position handler trusts no sender: anything but a position button switches nothing,
    // whatever its Tag; a debug build says so on the error stream.
    void wrongSenderSwitchesNothing_data() {
        QTest::addColumn<QString>("sender");
        QTest::newRow("BitBtn2, Tag 0") << "BitBtn2";
        QTest::newRow("a weight label, Tag 26") << "weight label";
        QTest::newRow("Tag out of range") << "Tag 40";
        QTest::newRow("negative Tag") << "Tag -1";
        QTest::newRow("no sender") << "none";
    }
    void wrongSenderSwitchesNothing() {
        QFETCH(QString, sender);
        Open(6);
        TComponent stray(nullptr);
        stray.SetTag(sender == "Tag 40" ? 40 : -1);
        TObject* object = &stray;
        if (sender == "BitBtn2") object = Form1->BitBtn2;
        if (sender == "weight label") object = Form1->Tables.WeightLabels[26];
        if (sender == "none") object = nullptr;
        const WindowState before = CaptureState();
        StderrCapture errors;
        Form1->PositionButtonClick(object);
        const WindowState after = CaptureState();
        QVERIFY2(after == before, qPrintable(FirstDifference(after, before)));
        const bool reported = errors.Text().find("not a position button") != std::string::npos;
#ifdef NDEBUG
        QVERIFY(!reported);
#else
        QVERIFY(reported);
#endif
    }

    // A weight caption that is no number: the click raises the conversion error, which the
    // application shows, and the board is left as it was, whichever way the position would go.
    void unreadableWeightChangesNothing_data() {
        QTest::addColumn<bool>("on");
        QTest::newRow("switching on") << false;
        QTest::newRow("switching off") << true;
    }
    void unreadableWeightChangesNothing() {
        QFETCH(bool, on);
        Open(6);
        if (on) ClickPosition(29);
        TLabel& weight = *Form1->Tables.WeightLabels[29];
        weight.SetCaption("4x");
        const WindowState before = CaptureState();
        ClickPosition(29);
        const WindowState after = CaptureState();
        QVERIFY2(after == before, qPrintable(FirstDifference(after, before)));
        QCOMPARE(ShownMessageBoxes().size(), 1u);
        QCOMPARE(ShownMessageBoxes().front().Text, "'4x' ist kein gültiger Integerwert.");
    }

    // A count outside 1..32 names no position: the count handler changes nothing (and reads no
    // table entry outside its range).
    void countOutOfRangeChangesNothing_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("0") << 0;
        QTest::newRow("33") << 33;
        QTest::newRow("40") << 40;
        QTest::newRow("-7") << -7;
    }
    void countOutOfRangeChangesNothing() {
        QFETCH(int, count);
        RangeGuard range;
        Open(3);
        Form1->UpDown1->SetMin(-10);
        Form1->UpDown1->SetMax(50);
        Form1->UpDown1->SetPosition(std::int16_t(count));
        const WindowState before = CaptureState();
        Form1->UpDown1Click(Form1->UpDown1, TUDBtnType::btNext);
        const WindowState after = CaptureState();
        QVERIFY2(after == before, qPrintable(FirstDifference(after, before)));
    }

    // What the window shows: the indicator's colour at its centre, a hidden column's area
    // showing the panel, a shown weight label's text.
    void renderedBoard() {
        ChooseColour(2);
        Open(2);
        ClickPosition(31);
        const QImage panel = W(Form1->Panel1)->grab().toImage();
        const int centreX = 53 + 32 * 31;
        QCOMPARE(panel.pixel(centreX, 112), Rgb(clGreen));
        QCOMPARE(panel.pixel(centreX - 10, 112), Rgb(clWhite));
        QCOMPARE(panel.pixel(53 + 32 * 29, 112), Rgb(clBtnFace));  // out of play
        const TLabel& weight = *Form1->Tables.WeightLabels[31];
        bool ink = false;
        for (int x = weight.Left(); x < weight.Left() + weight.Width(); ++x)
            for (int y = weight.Top(); y < weight.Top() + weight.Height(); ++y) ink |= qGray(panel.pixel(x, y)) < 100;
        QVERIFY(ink);
    }
};

LUMETRA_WINDOW_TEST_MAIN(TstBoard)
#include "tst_board.moc"
