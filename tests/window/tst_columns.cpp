// SPDX-License-Identifier: GPL-3.0-or-later
// The 32 position columns that FormCreate adds to Panel1: their creation order (which is their
// stacking order), owner, parent, Tag, places, sizes, fonts, colours and captions, the window's
// silver brush, and the binding of every position button.

#include "tests/window/window_test.h"

#include <array>

using namespace vcl;
using lumetra::kPositionCount;

namespace {

const lumetra::PositionTables& Tables() { return Form1->Tables; }

// One of the six tables, numbered in the order they are created.
std::array<TControl*, kPositionCount> Table(int which) {
    std::array<TControl*, kPositionCount> out{};
    for (int i = 0; i < kPositionCount; ++i) out[i] = ColumnControls(i)[which];
    return out;
}

}  // namespace

class TstColumns : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { RestoreWindow(); }

    // After the panel's eleven fixed controls come all base labels, then all buttons, navy,
    // white and indicator discs and weight labels, each table in position order.
    void createdInTableOrder() {
        TPanel* panel = Form1->Panel1;
        const int fixed = 11;
        QCOMPARE(panel->ControlCount(), fixed + 6 * kPositionCount);
        QCOMPARE(panel->Controls(fixed - 1), static_cast<TControl*>(Form1->StaticText11));
        for (int which = 0; which < 6; ++which) {
            const auto table = Table(which);
            for (int i = 0; i < kPositionCount; ++i) {
                TControl* control = table[i];
                QVERIFY(control);
                QCOMPARE(panel->Controls(fixed + which * kPositionCount + i), control);
                QCOMPARE(control->Owner(), Form1);
                QCOMPARE(control->Parent(), static_cast<TWinControl*>(panel));
                QCOMPARE(control->Tag(), i);
            }
        }
    }

    // Left = left + step * i for every i; Width and Height where the class does not size itself.
    void places_data() {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("topStep");
        QTest::addColumn<QSize>("size");  // invalid: sized to its text
        QTest::newRow("BaseLabels") << 0 << 44 << 73 << 0 << QSize();
        QTest::newRow("PositionButtons") << 1 << 40 << 45 << 0 << QSize(30, 25);
        QTest::newRow("NavyDiscs") << 2 << 40 << 80 << 0 << QSize(26, 65);
        QTest::newRow("WhiteDiscs") << 3 << 40 << 80 << 0 << QSize(26, 65);
        QTest::newRow("IndicatorDiscs") << 4 << 45 << 80 << 0 << QSize(16, 65);
        QTest::newRow("WeightLabels") << 5 << 48 << 535 << -13 << QSize();
    }
    void places() {
        QFETCH(int, table);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, topStep);
        QFETCH(QSize, size);
        const auto controls = Table(table);
        for (int i = 0; i < kPositionCount; ++i) {
            const TControl* c = controls[i];
            QCOMPARE(c->Left(), left + 32 * i);
            QCOMPARE(c->Top(), top + topStep * i);
            if (size.isValid()) QCOMPARE(QSize(c->Width(), c->Height()), size);
        }
    }

    // Column i is exponent 31 - i: its button shows the exponent, its weight label the decimal
    // digits of 2^(31 - i), its base label "2". (Their places are the rule in places().)
    void captionsFollowTheExponent() {
        for (int i = 0; i < kPositionCount; ++i) {
            QCOMPARE(QString::fromStdString(Tables().PositionButtons[i]->Caption()), QString::number(31 - i));
            QCOMPARE(QString::fromStdString(Tables().WeightLabels[i]->Caption()), QString::number(quint64(1) << (31 - i)));
            QCOMPARE(Tables().BaseLabels[i]->Caption(), std::string("2"));
        }
    }

    // Base labels: the panel's font made 13 pt bold navy "Courier New", keeping the window
    // font's character set; buttons and weight labels show the panel's font.
    void fontsAndColours() {
        const TFont& panelFont = Form1->Panel1->Font();
        for (int i = 0; i < kPositionCount; ++i) {
            const TLabel* base = Tables().BaseLabels[i];
            QCOMPARE(base->Font().Name(), std::string("Courier New"));
            QCOMPARE(base->Font().Height(), -17);
            QCOMPARE(base->Font().Size(), 13);
            QCOMPARE(base->Font().Style(), TFontStyles(TFontStyle::fsBold));
            QCOMPARE(base->Font().Color(), clNavy);
            QCOMPARE(base->Font().Charset(), TFontCharset::DEFAULT_CHARSET);
            QCOMPARE(base->Alignment(), TAlignment::taCenter);
            QVERIFY(Tables().PositionButtons[i]->Font() == panelFont);
            QVERIFY(Tables().WeightLabels[i]->Font() == panelFont);
            QCOMPARE(Tables().WeightLabels[i]->Alignment(), TAlignment::taCenter);

            const TShape* discs[] = {Tables().NavyDiscs[i], Tables().WhiteDiscs[i], Tables().IndicatorDiscs[i]};
            const TColor brushes[] = {clNavy, clWhite, clSilver};
            for (int d = 0; d < 3; ++d) {
                QCOMPARE(discs[d]->Shape(), TShapeType::stCircle);
                QCOMPARE(discs[d]->Brush().Color(), brushes[d]);
                QCOMPARE(discs[d]->PenColor(), clBlack);
            }
        }
        // Only the window's brush turns silver; its Color, and the panel's, stay clBtnFace.
        QCOMPARE(Form1->Brush().Color(), clSilver);
        QCOMPARE(Form1->Color(), clBtnFace);
        QCOMPARE(Form1->Panel1->Color(), clBtnFace);
    }

    // The staircase: every label one line high, touching the one below it, all below the
    // circles (which end at y 125), and the lowest one clear of the total's caption.
    void weightStaircase() {
        for (int i = 0; i < kPositionCount; ++i) {
            const TLabel* label = Tables().WeightLabels[i];
            QCOMPARE(label->Height(), 13);
            QVERIFY(label->Top() >= 125);
            if (i > 0) QCOMPARE(label->Top() + label->Height(), Tables().WeightLabels[i - 1]->Top());
        }
        const TLabel* lowest = Tables().WeightLabels[0];
        QVERIFY2(kPanelLeft + lowest->Left() + lowest->Width() <= Form1->StaticText7->Left(),
                 qPrintable(QString("2147483648 ends at window x %1").arg(kPanelLeft + lowest->Left() + lowest->Width())));
    }

    // Every position button is a tab stop after the panel's fixed windowed controls, in position
    // order. (That its click switches its own position is a board test.)
    void positionButtons() {
        for (int i = 0; i < kPositionCount; ++i) {
            const TButton* button = Tables().PositionButtons[i];
            QVERIFY(button->TabStop());
            QCOMPARE(button->TabOrder(), 8 + i);
            QCOMPARE(W(button)->geometry(), QRect(40 + 32 * i, 45, 30, 25));
        }
    }
};

LUMETRA_WINDOW_TEST_MAIN(TstColumns)
#include "tst_columns.moc"
