// The bit board in the real window, driven by real mouse clicks and key presses: the start
// state, switching positions, confirming the colour, stepping the count, the reset, and what
// the window then shows.

#include "tests/board/board_window.h"

using namespace vcl;
using lumetra::TForm1;

using namespace board_test;


class TstBoard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestApplication(); }

    void startState() {
        Window w;
        const auto& t = w->Tables;
        for (std::size_t i = 0; i < 32; ++i) {
            QCOMPARE(w.InPlay(int(i)), i == 31);
            QCOMPARE(t.PositionButtons[i]->Visible(), i == 31);
            QCOMPARE(t.BaseLabels[i]->Visible(), i == 31);
            QVERIFY(!t.PositionButtons[i]->Enabled());
            QVERIFY(!t.WeightLabels[i]->Visible());
            QCOMPARE(t.IndicatorDiscs[i]->Brush().Color(), clSilver);
        }
        QCOMPARE(w->Board().RunningTotal(), 0);
        for (const TLabel* readOut : {w->lblOutput, w->Label3, w->Label4, w->Label1}) QCOMPARE(readOut->Caption(), "0");
        QCOMPARE(w->Edit1->Text(), "1");
        QVERIFY(!w->UpDown1->Enabled());
        QCOMPARE(w->UpDown1->Position(), 1);
        QCOMPARE(w->RadioGroup1->ItemIndex(), 0);
        QVERIFY(w->RadioGroup1->Enabled() && w->BitBtn1->Enabled() && w->BitBtn2->Enabled());
        // The one visible button is disabled: clicking it changes nothing, not even lblOutput.
        w.ClickPosition(31);
        w.Step(true);
        QCOMPARE(w->lblOutput->Caption(), "0");
        QCOMPARE(w->UpDown1->Position(), 1);
        QVERIFY(!w.On(31));
    }

    void positionsCarryIndexExponentAndWeight_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("weight");
        QTest::newRow("leftmost") << 0 << "31" << "2147483648";
        QTest::newRow("exponent 30") << 1 << "30" << "1073741824";
        QTest::newRow("exponent 10") << 21 << "10" << "1024";
        QTest::newRow("exponent 5") << 26 << "5" << "32";
        QTest::newRow("rightmost") << 31 << "0" << "1";
    }
    void positionsCarryIndexExponentAndWeight() {
        QFETCH(int, index);
        QFETCH(QString, button);
        QFETCH(QString, weight);
        Window w;
        const auto i = std::size_t(index);
        const auto& t = w->Tables;
        QCOMPARE(t.PositionButtons[i]->Caption(), S(button));
        QCOMPARE(t.WeightLabels[i]->Caption(), S(weight));
        for (const TComponent* c : std::initializer_list<const TComponent*>{
                 t.PositionButtons[i], t.BaseLabels[i], t.NavyDiscs[i], t.WhiteDiscs[i], t.IndicatorDiscs[i], t.WeightLabels[i]})
            QCOMPARE(c->Tag(), index);
    }

    // Every weight caption is the plain decimal text of 2^exponent.
    void weightCaptionsArePlainPowersOfTwo() {
        for (int e = 0; e < 32; ++e) QCOMPARE(lumetra::WeightCaption(e), std::to_string(std::uint64_t(1) << e));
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
        Window w;
        w.ChooseColour(item);
        QCOMPARE(w->RadioGroup1->ItemIndex(), item);
        w.Open(6);
        w.ClickPosition(26);  // exponent 5
        QCOMPARE(w->lblOutput->Caption(), "5");
        QCOMPARE(w->Label3->Caption(), "32");
        QCOMPARE(w.Total(), "32");
        QVERIFY(w->Tables.WeightLabels[26]->Visible());
        QCOMPARE(w->Tables.IndicatorDiscs[26]->Brush().Color(), TColor(colour));
        w.ClickPosition(31);
        QCOMPARE(w->lblOutput->Caption(), "0");
        QCOMPARE(w->Label3->Caption(), "1");
        QCOMPARE(w.Total(), "33");
        w.ClickPosition(26);  // off again
        QCOMPARE(w->lblOutput->Caption(), "5");
        QCOMPARE(w->Label3->Caption(), "0");
        QCOMPARE(w.Total(), "1");
        QCOMPARE(w->Tables.IndicatorDiscs[26]->Brush().Color(), clSilver);
        QVERIFY(!w->Tables.WeightLabels[26]->Visible());
        w.CheckInvariants();
    }

    // All 32 on give 4294967295 (never negative, never wrapped); exponent 31 alone gives
    // 2147483648 in both read-outs.
    void fullBoard() {
        Window w;
        w.Open(32);
        QVERIFY(w.InPlay(0));
        w.ClickPosition(0);
        QCOMPARE(w->lblOutput->Caption(), "31");
        QCOMPARE(w->Label3->Caption(), "2147483648");
        QCOMPARE(w.Total(), "2147483648");
        for (int i = 1; i < 32; ++i) w.ClickPosition(i);
        QCOMPARE(w.Total(), "4294967295");
        QCOMPARE(w->Board().RunningTotal(), 4294967295LL);
        w.ClickPosition(0);
        QCOMPARE(w.Total(), "2147483647");
        QCOMPARE(w->Label3->Caption(), "0");
        w.CheckInvariants();
    }

    // Confirming opens the switching phase and changes nothing else.
    void confirmingEnablesAll32Buttons() {
        Window w;
        w.Confirm();
        QVERIFY(!w->BitBtn1->Enabled());
        QVERIFY(!w->RadioGroup1->Enabled());
        QVERIFY(w->UpDown1->Enabled());
        for (const TButton* button : w->Tables.PositionButtons) QVERIFY(button->Enabled());
        w.CheckInvariants();
        QCOMPARE(w->lblOutput->Caption(), "0");
        // A position brought into play afterwards can be switched at once.
        w.Step(true);
        w.ClickPosition(30);
        QVERIFY(w.On(30));
    }

    void steppingTheCount() {
        Window w;
        w.Confirm();
        w.Step(false);  // at 1: nothing
        QCOMPARE(w->UpDown1->Position(), 1);
        w.CheckInvariants();
        w.Step(true);
        QVERIFY(w.InPlay(30));
        QCOMPARE(w->Edit1->Text(), "2");
        QCOMPARE(w->Label1->Caption(), "1");
        for (int n = 3; n <= 32; ++n) {
            w.Step(true);
            w.CheckInvariants();
        }
        QVERIFY(w.InPlay(0));
        QCOMPARE(w->Label1->Caption(), "31");
        w.Step(true);  // at 32: nothing
        QCOMPARE(w->UpDown1->Position(), 32);
        w.Step(false);
        QVERIFY(!w.InPlay(0));
        QCOMPARE(w->Edit1->Text(), "31");
        w.CheckInvariants();
    }

    // Holding an arrow steps one position at a time.
    void holdingAnArrow() {
        Window w;
        w.Confirm();
        QTest::mousePress(W(*w->UpDown1), Qt::LeftButton, {}, QPoint(12, 6));
        QTRY_VERIFY_WITH_TIMEOUT(w->UpDown1->Position() >= 4, 3000);
        QTest::mouseRelease(W(*w->UpDown1), Qt::LeftButton, {}, QPoint(12, 6));
        w.CheckInvariants();
    }

    // A position narrowed out of play while on stays on: its weight label stays in the
    // staircase and its weight in the total; back in play it still shows its colour.
    void narrowingKeepsPositionsOn() {
        Window w;
        w.ChooseColour(1);
        w.Open(3);
        w.ClickPosition(29);  // exponent 2
        w.Step(false);
        QVERIFY(!w.InPlay(29));
        QVERIFY(!w->Tables.PositionButtons[29]->Visible());
        QVERIFY(w->Tables.WeightLabels[29]->Visible());
        QCOMPARE(w.Total(), "4");
        w.CheckInvariants();
        w.Step(true);
        QVERIFY(w.InPlay(29));
        QCOMPARE(w->Tables.IndicatorDiscs[29]->Brush().Color(), clRed);
        w.ClickPosition(29);
        QCOMPARE(w.Total(), "0");
        w.CheckInvariants();
    }

    void resetInSwitchingPhase_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("click") << false;
        QTest::newRow("Esc") << true;
    }
    void resetInSwitchingPhase() {
        QFETCH(bool, byEscape);
        Window w;
        w.ChooseColour(3);
        w.Open(5);
        w.ClickPosition(27);  // exponent 4
        w.ClickPosition(30);
        w.Step(false);        // exponent 4 out of play while on
        w.ClickPosition(31);
        if (byEscape)
            w.Key(Qt::Key_Escape);
        else
            w.Click(*w->BitBtn2);
        for (int i = 0; i < 32; ++i) {
            QVERIFY(!w.On(i));
            QVERIFY(!w->Tables.WeightLabels[std::size_t(i)]->Visible());
            QVERIFY(!w->Tables.PositionButtons[std::size_t(i)]->Enabled());
            QCOMPARE(w.InPlay(i), i == 31);
        }
        QCOMPARE(w->Board().RunningTotal(), 0);
        QCOMPARE(w->Label3->Caption(), "0");
        QCOMPARE(w.Total(), "0");
        QCOMPARE(w->lblOutput->Caption(), "0");  // the exponent switched last, kept
        QCOMPARE(w->Edit1->Text(), "1");
        QCOMPARE(w->Label1->Caption(), "0");
        QCOMPARE(w->UpDown1->Position(), 1);
        QVERIFY(!w->UpDown1->Enabled());
        QVERIFY(w->BitBtn1->Enabled() && w->RadioGroup1->Enabled());
        QCOMPARE(w->RadioGroup1->ItemIndex(), 0);
        // After a new confirmation the first step up shows index 30 again.
        w.Confirm();
        w.Step(true);
        QVERIFY(w.InPlay(30));
        QVERIFY(!w.InPlay(29));
        w.CheckInvariants();
    }

    void lblOutputSurvivesReset() {
        Window w;
        w.Open(6);
        w.ClickPosition(26);
        w.Click(*w->BitBtn2);
        QCOMPARE(w->lblOutput->Caption(), "5");
        QCOMPARE(w->Label3->Caption(), "0");
        // The buttons are disabled again: a click on the one in play changes nothing.
        w.ClickPosition(31);
        QCOMPARE(w->lblOutput->Caption(), "5");
        QVERIFY(!w.On(31));
    }

    // In the colour-choice phase the reset only brings the choice back to Gelb.
    void resetInColourChoicePhase() {
        Window w;
        w.ChooseColour(2);
        w->RadioGroup1->SetFocus();
        w.Key(Qt::Key_Escape);
        QCOMPARE(w->RadioGroup1->ItemIndex(), 0);
        QVERIFY(w->BitBtn1->Enabled());
        w.CheckInvariants();
    }

    // Enter confirms from the start; the disabled BitBtn1 then has lost the focus to no control,
    // so a second Enter does nothing. Enter and Space on a focused position button switch it.
    void keyboard() {
        Window w;
        QCOMPARE(w->ActiveControl(), w->BitBtn1);
        w.Key(Qt::Key_Return);
        QVERIFY(!w->BitBtn1->Enabled());
        QCOMPARE(w->ActiveControl(), nullptr);
        w.Key(Qt::Key_Return);
        w.CheckInvariants();
        w.Key(Qt::Key_Tab);  // BitBtn2, BitBtn3, then the one position button in play
        w.Key(Qt::Key_Tab);
        w.Key(Qt::Key_Tab);
        QCOMPARE(w->ActiveControl(), w->Tables.PositionButtons[31]);
        w.Key(Qt::Key_Return);
        QVERIFY(w.On(31));
        w.Key(Qt::Key_Space);
        QVERIFY(!w.On(31));
        for (auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
            w.Key(Qt::Key_Return, modifier);
            w.Key(Qt::Key_Escape, modifier);
        }
        QVERIFY(!w.On(31));
        QVERIFY(w->UpDown1->Enabled());  // no reset either
    }

    // What the window shows: the indicator's colour at its centre, a hidden column's area
    // showing the panel, a shown weight label's text.
    void renderedBoard() {
        Window w;
        w.ChooseColour(2);
        w.Open(2);
        w.ClickPosition(31);
        const QImage panel = W(*w->Panel1)->grab().toImage();
        const int centreX = 53 + 32 * 31;
        QCOMPARE(panel.pixel(centreX, 112), detail::ToQColor(clGreen).rgb());
        QCOMPARE(panel.pixel(centreX - 10, 112), detail::ToQColor(clWhite).rgb());
        QCOMPARE(panel.pixel(53 + 32 * 29, 112), detail::ToQColor(clBtnFace).rgb());  // out of play
        const TLabel& weight = *w->Tables.WeightLabels[31];
        bool ink = false;
        for (int x = weight.Left(); x < weight.Left() + weight.Width(); ++x)
            for (int y = weight.Top(); y < weight.Top() + weight.Height(); ++y) ink |= qGray(panel.pixel(x, y)) < 100;
        QVERIFY(ink);
    }
};

QTEST_MAIN(TstBoard)
#include "tst_board.moc"
