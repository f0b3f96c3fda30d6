// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows, sampled on the rendered Form1 at places taken from its description:
// the silver margins, a shown column's discs, base label and button, the weight staircase,
// the read-outs, and the two static texts that lie on top of Panel1.

#include "tests/window/window_test.h"

#include <QApplication>
#include <QPalette>

using namespace vcl;

namespace {

// A point in Panel1, in window coordinates.
QPoint P(int x, int y) { return {x + kPanelLeft, y + kPanelTop}; }

int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& match) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (match(image.pixel(x, y))) ++count;
    return count;
}

bool Dark(QRgb c) { return qGray(c) < 100; }

// Ink of a text colour: the channels of the colour where it is strong, little of the others.
std::function<bool(QRgb)> Ink(TColor color) {
    const QColor want = detail::ToQColor(color);
    return [want](QRgb c) {
        return std::abs(qRed(c) - want.red()) < 40 && std::abs(qGreen(c) - want.green()) < 40 &&
               std::abs(qBlue(c) - want.blue()) < 40;
    };
}

}  // namespace

class TstLook : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { RestoreWindow(); }

    // The window's brush fills the margins beside Panel1 and the strip above the status bar in
    // silver; the panel and the status bar keep the program's button face, also when the
    // desktop's palette gives button faces another colour.
    void silverMargins_data() {
        QTest::addColumn<QColor>("buttonFace");
        QTest::newRow("desktop's button face") << QColor();
        QTest::newRow("red button face") << QColor(Qt::red);
    }
    void silverMargins() {
        QFETCH(QColor, buttonFace);
        const QPalette saved = QApplication::palette();
        if (buttonFace.isValid()) {
            QPalette palette = saved;
            palette.setColor(QPalette::Button, buttonFace);
            QApplication::setPalette(palette);
        }
        const QImage image = GrabWindow();
        QApplication::setPalette(saved);

        const QRgb face = Rgb(clBtnFace);
        QVERIFY(face != Rgb(clSilver));
        const QPoint margins[] = {{0, 0}, {4, 300}, {7, 576}, {600, 4}, {1153, 300}, {1168, 100},
                                  {600, 577}, {20, 586}, {1100, 586}};
        for (QPoint at : margins) QVERIFY2(image.pixel(at) == Rgb(clSilver), qPrintable(QString("at %1,%2").arg(at.x()).arg(at.y())));
        // Inside the panel's bevel, away from every control, and the status bar.
        for (QPoint at : {QPoint(10, 10), QPoint(600, 300), QPoint(1150, 574), QPoint(0, 587), QPoint(600, 605)})
            QCOMPARE(image.pixel(at), face);
    }

    // A shown column: a white disc of diameter 26 with a black outline, centred on
    // (53 + 32i, 112), the 16-pixel indicator concentric inside it with a 5-pixel white ring;
    // the navy disc hidden under the white one; the base label "2" visible above the circles;
    // the button from y 45 to 70, clear of the label.
    void shownColumn_data() {
        QTest::addColumn<int>("i");
        QTest::newRow("leftmost") << 0;
        QTest::newRow("middle") << 16;
        QTest::newRow("rightmost") << 31;
    }
    void shownColumn() {
        QFETCH(int, i);
        for (TControl* c : ColumnControls(i)) c->Show();
        const QImage image = GrabWindow();
        const int x0 = 32 * i;  // column offset
        const auto at = [&](int x, int y) { return image.pixel(P(x0 + x, y)); };
        const QRgb white = Rgb(clWhite), black = Rgb(clBlack), silver = Rgb(clSilver), face = Rgb(clBtnFace);

        QCOMPARE(at(53, 112), silver);  // the indicator, off
        // Across the middle row: panel | outline | 4 white | indicator outline | silver ...
        QCOMPARE(at(39, 112), face);
        QCOMPARE(at(40, 112), black);
        for (int x = 41; x <= 44; ++x) QCOMPARE(at(x, 112), white);
        QCOMPARE(at(45, 112), black);
        QCOMPARE(at(46, 112), silver);
        QCOMPARE(at(59, 112), silver);
        QCOMPARE(at(60, 112), black);
        for (int x = 61; x <= 64; ++x) QCOMPARE(at(x, 112), white);
        QCOMPARE(at(65, 112), black);
        QCOMPARE(at(66, 112), face);
        // ... and down the middle column.
        QCOMPARE(at(53, 98), face);
        QCOMPARE(at(53, 99), black);
        for (int y = 100; y <= 103; ++y) QCOMPARE(at(53, y), white);
        QCOMPARE(at(53, 104), black);
        QCOMPARE(at(53, 119), black);
        for (int y = 120; y <= 123; ++y) QCOMPARE(at(53, y), white);
        QCOMPARE(at(53, 124), black);
        QCOMPARE(at(53, 125), face);

        const QRect discs(P(x0 + 40, 99), QSize(26, 26));  // the circles, below the "2"
        QCOMPARE(CountPixels(image, discs, [](QRgb c) { return c == Rgb(clNavy); }), 0);

        // The "2" reaches into the discs' rectangles (from y 80), which paint nothing there.
        const TLabel* base = Form1->Tables.BaseLabels[i];
        QVERIFY(base->Top() + base->Height() > 80);
        QVERIFY(base->Top() + base->Height() <= 99);
        const QRect lowerPart(P(base->Left(), 80), P(base->Left() + base->Width() - 1, base->Top() + base->Height() - 1));
        QVERIFY(CountPixels(image, lowerPart, Ink(clNavy)) > 3);

        // The button covers y 45 to 69; the panel shows above it and below it, down to the label.
        const QWidget* button = W(Form1->Tables.PositionButtons[i]);
        QCOMPARE(button->mapTo(W(Form1), QPoint(0, 0)), P(x0 + 40, 45));
        QCOMPARE(button->size(), QSize(30, 25));
        QVERIFY(button->isVisible());
        QCOMPARE(at(55, 44), face);
        QVERIFY(at(55, 45) != face);
        for (int y = 70; y < 73; ++y) QCOMPARE(at(55, y), face);
    }

    // Shown, the weight labels form a staircase: each text starts at Left 48 + 32i in its own
    // line at Top 535 - 13i, with nothing of it left of Left, and nothing over a circle.
    void weightStaircase() {
        for (TLabel* label : Form1->Tables.WeightLabels) label->Show();
        const QImage image = GrabWindow();
        for (int i = 0; i < lumetra::kPositionCount; ++i) {
            const int left = 48 + 32 * i, top = 535 - 13 * i;
            const QRect line(P(left - 8, top), QSize(8 + 16, 13));
            int first = -1;
            for (int x = line.left(); x <= line.right() && first < 0; ++x)
                for (int y = line.top(); y <= line.bottom(); ++y)
                    if (Dark(image.pixel(x, y))) { first = x - kPanelLeft; break; }
            QVERIFY2(first >= left && first <= left + 2, qPrintable(QString("position %1: ink from x %2").arg(i).arg(first)));
        }
        // The highest step lies below the circles (they end at y 125).
        QCOMPARE(CountPixels(image, QRect(P(40, 99), P(1065, 125)), Dark) > 0, true);  // outlines
        QCOMPARE(CountPixels(image, QRect(P(1040, 126), P(1065, 131)), Dark), 0);
    }

    // The read-outs show "0" in their fonts' colours at their places; StaticText6 and
    // StaticText7 lie on top of Panel1, their green text visible.
    void readOutsAndCaptions_data() {
        QTest::addColumn<QRect>("area");  // window coordinates
        QTest::addColumn<int>("colour");
        QTest::newRow("lblOutput") << QRect(P(608, 456), QSize(11, 22)) << int(clMaroon);
        QTest::newRow("Label3") << QRect(P(472, 496), QSize(11, 22)) << int(clMaroon);
        QTest::newRow("Label4") << QRect(P(344, 536), QSize(11, 22)) << int(clMaroon);
        QTest::newRow("Label1") << QRect(P(640 + 416, 408 + 96), QSize(11, 22)) << int(clWindowText);
        QTest::newRow("StaticText6") << QRect(264, 504, 190, 20) << int(clGreen);
        QTest::newRow("StaticText7") << QRect(120, 544, 220, 20) << int(clGreen);
        QTest::newRow("StaticText1") << QRect(P(432, 456), QSize(160, 20)) << int(clGreen);
        QTest::newRow("StaticText2") << QRect(P(16, 16), QSize(130, 24)) << int(clMaroon);
        QTest::newRow("StaticText3") << QRect(P(528, 16), QSize(80, 20)) << int(clNavy);
        QTest::newRow("StaticText9") << QRect(P(816, 16), QSize(50, 13)) << int(clGreen);
        QTest::newRow("StaticText11") << QRect(P(1016, 16), QSize(50, 13)) << int(clRed);
    }
    void readOutsAndCaptions() {
        QFETCH(QRect, area);
        QFETCH(int, colour);
        const QImage image = GrabWindow();
        QVERIFY(CountPixels(image, area, Ink(TColor(colour))) > 8);
    }
};

LUMETRA_WINDOW_TEST_MAIN(TstLook)
#include "tst_look.moc"
