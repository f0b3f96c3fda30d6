// SPDX-License-Identifier: GPL-3.0-or-later
// The bit board in the real window beyond what every backend shows alike (the behaviour cases
// of tests/conformance): the guards against a wrong sender, an unreadable weight or a count out
// of range, and what the window shows in pixels.

#include "tests/board/board_checks.h"
#include "tests/support/stderr_capture.h"

using namespace vcl;

namespace {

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
