// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a whole: the focus at start and the Tab order, the status bar with its size
// grip along the bottom edge, and scroll bars when the client area is made smaller than the
// controls need, with no control moving.

#include "tests/window/window_test.h"

#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStatusBar>

#include <map>

using namespace vcl;
using lumetra::kPositionCount;

namespace {

QScrollArea* ScrollArea() { return W(Form1)->findChild<QScrollArea*>(); }

// A stop named as in the description, an item of RadioGroup1 by its text, or "P<i>" for the
// button of position i.
QWidget* Stop(const QString& name) {
    if (name.startsWith('P')) return W(Form1->Tables.PositionButtons[name.mid(1).toInt()]);
    const auto& items = Form1->RadioGroup1->Items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (QString::fromStdString(items[i]) == name) return detail::RadioItems(*Form1->RadioGroup1)[i];
    return W(static_cast<TWinControl*>(Form1->FindComponent(name.toStdString())));
}

QString NameOf(const QWidget* widget) {
    for (int i = 0; i < kPositionCount; ++i)
        if (W(Form1->Tables.PositionButtons[i]) == widget) return QString("P%1").arg(i);
    if (auto* radio = qobject_cast<const QRadioButton*>(widget)) return radio->text();
    return widget ? widget->objectName() : QString("(none)");
}

// The place of every control of the window but the status bar.
std::map<const TComponent*, QRect> Places() {
    std::map<const TComponent*, QRect> places;
    for (int i = 0; i < Form1->ComponentCount(); ++i) {
        auto* c = dynamic_cast<const TControl*>(Form1->Components(i));
        if (!c || c == Form1->StatusBar1) continue;
        places[c] = QRect(c->Left(), c->Top(), c->Width(), c->Height());
        if (auto* w = dynamic_cast<const TWinControl*>(c)) places[c] = w->Host().Widget()->geometry();
    }
    return places;
}

}  // namespace

class TstFrame : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { RestoreWindow(); }

    // The program's start left the focus on BitBtn1 (the fixture puts it back there too).
    void focusStartsOnBitBtn1() {
        QCOMPARE(Start().focus, static_cast<TWinControl*>(Form1->BitBtn1));
        QCOMPARE(Form1->ActiveControl(), static_cast<TWinControl*>(Form1->BitBtn1));
        QCOMPARE(QApplication::focusWidget(), W(Form1->BitBtn1));
    }

    // Tab reaches the enabled and visible tab stops in the window's tab order, round in a
    // circle: the bitmap buttons, the selected colour, then the position buttons in order.
    // Shift+Tab goes the same way back. Each row sets the enabled and visible states itself.
    void tabOrder_data() {
        QTest::addColumn<bool>("colourChoice");  // BitBtn1 and RadioGroup1 enabled
        QTest::addColumn<int>("itemIndex");
        QTest::addColumn<int>("inPlay");  // shown position buttons, the rightmost ones
        QTest::addColumn<bool>("buttonsEnabled");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("start state") << true << 0 << 1 << false << QStringList{"BitBtn1", "BitBtn2", "BitBtn3", "Gelb"};
        QTest::newRow("colour choice, Grün selected")
            << true << 2 << 4 << false << QStringList{"BitBtn1", "BitBtn2", "BitBtn3", "Grün"};
        QTest::newRow("switching, three in play")
            << false << 1 << 3 << true << QStringList{"BitBtn2", "BitBtn3", "P29", "P30", "P31"};
        QStringList all{"BitBtn2", "BitBtn3"};
        for (int i = 0; i < kPositionCount; ++i) all << QString("P%1").arg(i);
        QTest::newRow("switching, all in play") << false << 0 << 32 << true << all;
    }
    void tabOrder() {
        QFETCH(bool, colourChoice);
        QFETCH(int, itemIndex);
        QFETCH(int, inPlay);
        QFETCH(bool, buttonsEnabled);
        QFETCH(QStringList, stops);
        Form1->RadioGroup1->SetItemIndex(itemIndex);
        Form1->BitBtn1->SetEnabled(colourChoice);
        Form1->RadioGroup1->SetEnabled(colourChoice);
        for (int i = 0; i < kPositionCount; ++i) {
            Form1->Tables.PositionButtons[i]->SetVisible(i >= kPositionCount - inPlay);
            Form1->Tables.PositionButtons[i]->SetEnabled(buttonsEnabled);
        }
        QVERIFY(QTest::qWaitForWindowActive(W(Form1)));

        for (const bool forward : {true, false}) {
            Stop(stops.front())->setFocus(Qt::OtherFocusReason);
            QCOMPARE(NameOf(QApplication::focusWidget()), stops.front());
            const int n = int(stops.size());
            for (int step = 1; step <= n; ++step) {
                if (forward)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                else
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                const int expected = forward ? step % n : (n - step) % n;
                QCOMPARE(NameOf(QApplication::focusWidget()), stops[expected]);
            }
        }
    }

    // The status bar lies along the bottom edge over the whole width with its size grip at the
    // right end, and follows the window's width and bottom edge.
    void statusBarFollowsTheWindow_data() {
        QTest::addColumn<QSize>("client");
        QTest::newRow("designed size") << QSize(1169, 606);
        QTest::newRow("larger") << QSize(1400, 800);
        QTest::newRow("just the controls' extent") << QSize(1153, 596);
    }
    void statusBarFollowsTheWindow() {
        QFETCH(QSize, client);
        const auto before = Places();
        Form1->SetClientSize(client.width(), client.height());
        QTRY_COMPARE(W(Form1)->size(), client);
        QWidget* bar = W(Form1->StatusBar1);
        QTRY_COMPARE(bar->mapTo(W(Form1), QPoint(0, 0)), QPoint(0, client.height() - 19));
        QCOMPARE(bar->size(), QSize(client.width(), 19));
        QCOMPARE(Form1->StatusBar1->Top(), client.height() - 19);
        QCOMPARE(Form1->StatusBar1->Width(), client.width());
        auto* grip = bar->findChild<QSizeGrip*>();
        QVERIFY(grip && grip->isVisible());
        const QPoint gripEnd = grip->mapTo(W(Form1), QPoint(grip->width(), grip->height()));
        QVERIFY2(gripEnd.x() >= client.width() - 2 && gripEnd.y() >= client.height() - 2,
                 qPrintable(QString("grip ends at %1,%2").arg(gripEnd.x()).arg(gripEnd.y())));
        QVERIFY(!ScrollArea()->horizontalScrollBar()->isVisible());
        QVERIFY(!ScrollArea()->verticalScrollBar()->isVisible());
        QVERIFY(Places() == before);
    }

    // Narrower than 1153 or lower than 596 client pixels, the window shows scroll bars that
    // reach the rest; no control moves, and the status bar stays below Panel1.
    void scrollBarsWhenTooSmall_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("one pixel too narrow") << QSize(1152, 700) << true << false;
        QTest::newRow("one pixel too low") << QSize(1300, 595) << false << true;
        QTest::newRow("both") << QSize(800, 400) << true << true;
    }
    void scrollBarsWhenTooSmall() {
        QFETCH(QSize, client);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        const auto before = Places();
        Form1->SetClientSize(client.width(), client.height());
        QTRY_COMPARE(W(Form1)->size(), client);
        QTRY_COMPARE(ScrollArea()->horizontalScrollBar()->isVisible(), horizontal);
        QTRY_COMPARE(ScrollArea()->verticalScrollBar()->isVisible(), vertical);
        QVERIFY(Places() == before);
        // The scroll bars reach the status bar under the panel, and the panel's right edge.
        const QWidget* area = ScrollArea()->widget();
        QVERIFY(area->height() >= 596 && area->width() >= 1153);
        QCOMPARE(Form1->StatusBar1->Top(), area->height() - 19);
        QVERIFY(Form1->StatusBar1->Top() >= 577);
        QCOMPARE(Form1->StatusBar1->Width(), area->width());
        if (horizontal) QCOMPARE(ScrollArea()->horizontalScrollBar()->maximum(), area->width() - ScrollArea()->viewport()->width());
        if (vertical) QCOMPARE(ScrollArea()->verticalScrollBar()->maximum(), area->height() - ScrollArea()->viewport()->height());
        Form1->SetClientSize(1169, 606);  // and at the designed size they go again
        QTRY_COMPARE(ScrollArea()->horizontalScrollBar()->isVisible(), false);
        QTRY_COMPARE(ScrollArea()->verticalScrollBar()->isVisible(), false);
    }

    // On a small screen the view follows the focus moved by key: Shift+Tab from BitBtn1 reaches
    // the far right bit, then Tab the buttons again, each brought into sight.
    void viewFollowsKeyboardFocus() {
        Form1->SetClientSize(320, 240);
        QTRY_COMPARE(W(Form1)->size(), QSize(320, 240));
        QTest::keyClick(W(Form1->BitBtn1), Qt::Key_Return);
        const auto inSight = [](const TWinControl* control) {
            const QWidget* widget = W(control);
            const QRect shown(widget->mapTo(ScrollArea()->viewport(), QPoint(0, 0)), widget->size());
            return ScrollArea()->viewport()->rect().contains(shown);
        };
        const TWinControl* bit0 = Form1->Tables.PositionButtons[lumetra::kPositionCount - 1];
        QVERIFY(!inSight(bit0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), W(bit0));
        QVERIFY(inSight(bit0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), W(Form1->BitBtn2));
        QVERIFY(inSight(Form1->BitBtn2));
    }
};

LUMETRA_WINDOW_TEST_MAIN(TstFrame)
#include "tst_frame.moc"
