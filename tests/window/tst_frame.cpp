// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a whole: the focus at start, the Tab order and the mark of a focus moved by
// key, the status bar with its size grip along the bottom edge, and scroll bars when the client
// area is made smaller than the controls need, with no control moving.

#include "tests/window/window_test.h"

#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTimer>

#include <functional>
#include <map>

using namespace vcl;
using lumetra::kPositionCount;

namespace {

QScrollArea* ScrollArea() { return W(Form1)->findChild<QScrollArea*>(); }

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
        if (auto* w = dynamic_cast<const TWinControl*>(c)) places[c] = vcl::detail::HostOf(*w).Widget()->geometry();
    }
    return places;
}

// The longest run of dots (window-text pixels with a pixel of another colour between each two)
// from position 0 along a line of count pixels.
int LongestDottedRun(const std::function<QRgb(int)>& pixel, int count) {
    const QRgb ink = Rgb(clWindowText);
    int longest = 0;
    for (int start = 0; start < count; ++start) {
        int dots = 0;
        for (int at = start; at < count && pixel(at) == ink && (at + 1 >= count || pixel(at + 1) != ink); at += 2) ++dots;
        longest = std::max(longest, dots);
    }
    return longest;
}

// The dotted focus mark in a grabbed control: the bounds of the rows and columns that carry a
// run of at least six dots (text never does); a null rectangle when there is none.
QRect DottedMark(const QImage& image) {
    constexpr int kMinDots = 6;
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int y = 0; y < image.height(); ++y)
        if (LongestDottedRun([&](int x) { return image.pixel(x, y); }, image.width()) >= kMinDots) {
            if (top < 0) top = y;
            bottom = y;
        }
    for (int x = 0; x < image.width(); ++x)
        if (LongestDottedRun([&](int y) { return image.pixel(x, y); }, image.height()) >= kMinDots) {
            if (left < 0) left = x;
            right = x;
        }
    if (top < 0 || left < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage Grab(const QWidget* widget) { return const_cast<QWidget*>(widget)->grab().toImage(); }

// A mouse press on Panel1 where nothing lies: it takes no focus and clicks nothing.
void PressOnEmptyPanel() { ClickAt(W(Form1->Panel1), QPoint(4, 300)); }

}  // namespace

class TstFrame : public QObject {
    Q_OBJECT
private slots:
    // Other tests here move the focus by key; the window opened without the mark.
    void init() { PressOnEmptyPanel(); }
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
            Named(stops.front())->setFocus(Qt::OtherFocusReason);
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

    // A key that moves the focus marks the control it reaches with a dotted rectangle in the
    // window-text colour: 3 pixels inside a button, inside the black Enter frame of a bitmap
    // button, which stays whole; round the text of a radio item; along the edge of a static
    // text. A mouse press puts the mark away, and the program's own focus brings none.
    void focusMovedByKeyIsMarked_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("inset");  // of the mark from the control's edge; -1: round the text
        QTest::addColumn<bool>("enterFrame");
        QTest::newRow("bitmap button, Tab") << QStringList{"Tab"} << "BitBtn2" << 3 << true;
        QTest::newRow("default bitmap button, Shift+Tab") << QStringList{"Tab", "Backtab"} << "BitBtn1" << 3 << true;
        QTest::newRow("radio item, Tab") << QStringList{"Tab", "Tab", "Tab"} << "Gelb" << -1 << false;
        QTest::newRow("radio item, Down") << QStringList{"Tab", "Tab", "Tab", "Down"} << "Rot" << -1 << false;
        QTest::newRow("position button, Shift+Tab after confirming") << QStringList{"Return", "Backtab"} << "P31" << 3 << false;
        QTest::newRow("static text, Right") << QStringList{"Right", "Right", "Right"} << "StaticText4" << 0 << false;
    }
    void focusMovedByKeyIsMarked() {
        QFETCH(QStringList, keys);
        QFETCH(QString, focused);
        QFETCH(int, inset);
        QFETCH(bool, enterFrame);
        for (const QString& key : keys) {
            if (key == "Backtab") Key(Qt::Key_Backtab, Qt::ShiftModifier);
            else Key(key == "Tab" ? Qt::Key_Tab : key == "Down" ? Qt::Key_Down : key == "Right" ? Qt::Key_Right : Qt::Key_Return);
        }
        QWidget* widget = Named(focused);
        QCOMPARE(NameOf(QApplication::focusWidget()), focused);

        const QImage marked = Grab(widget);
        const QRect mark = DottedMark(marked);
        if (inset >= 0) {
            QCOMPARE(mark, widget->rect().adjusted(inset, inset, -inset, -inset));
        } else {
            QVERIFY2(mark.width() > 20 && mark.height() > 10 && widget->rect().contains(mark),
                     qPrintable(QString("mark %1,%2 %3x%4").arg(mark.x()).arg(mark.y()).arg(mark.width()).arg(mark.height())));
            QVERIFY(mark.left() > 14);  // right of the round indicator, round the text
        }
        if (enterFrame) {
            const QRgb frame = Rgb(clWindowFrame);
            for (int x = 0; x < marked.width(); ++x)
                QVERIFY(marked.pixel(x, 0) == frame && marked.pixel(x, marked.height() - 1) == frame);
            for (int y = 0; y < marked.height(); ++y)
                QVERIFY(marked.pixel(0, y) == frame && marked.pixel(marked.width() - 1, y) == frame);
        }

        PressOnEmptyPanel();
        QCOMPARE(QApplication::focusWidget(), widget);
        QVERIFY(DottedMark(Grab(widget)).isNull());
        widget->clearFocus();
        widget->setFocus(Qt::OtherFocusReason);
        QVERIFY(DottedMark(Grab(widget)).isNull());
    }

    // The mark stays with the focus when the program moves it, until the mouse takes over: a
    // click then leaves the clicked control as a click of someone who never used the keys
    // does. The focus the program gives at start shows none.
    void markFollowsProgramFocusUntilTheMouse() {
        QVERIFY(DottedMark(Grab(W(Form1->BitBtn1))).isNull());
        ChooseColour(1);
        QCOMPARE(QApplication::focusWidget(), RadioItem(1));
        const QImage mouseOnly = Grab(RadioItem(1));
        Form1->BitBtn1->SetFocus();
        QVERIFY(DottedMark(Grab(W(Form1->BitBtn1))).isNull());

        Key(Qt::Key_Tab);
        QVERIFY(!DottedMark(Grab(W(Form1->BitBtn2))).isNull());
        Form1->BitBtn1->SetFocus();
        QVERIFY(!DottedMark(Grab(W(Form1->BitBtn1))).isNull());
        QVERIFY(DottedMark(Grab(W(Form1->BitBtn2))).isNull());

        ChooseColour(1);
        QCOMPARE(QApplication::focusWidget(), RadioItem(1));
        QCOMPARE(Grab(RadioItem(1)), mouseOnly);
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
    // reach the rest; no control moves. The status bar stays outside the scrolled area, along the
    // window's bottom edge over its whole width with its size grip in the bottom-right corner,
    // wherever the view is scrolled to.
    void scrollBarsWhenTooSmall_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("one pixel too narrow") << QSize(1152, 700) << true << false;
        QTest::newRow("one pixel too low") << QSize(1300, 595) << false << true;
        QTest::newRow("both") << QSize(800, 400) << true << true;
        QTest::newRow("700 x 450") << QSize(700, 450) << true << true;
        QTest::newRow("800 x 500") << QSize(800, 500) << true << true;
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
        // The scroll bars reach the panel's right and bottom edges, and the bar is not scrolled.
        const QWidget* area = ScrollArea()->widget();
        QVERIFY(area->height() >= 577 && area->width() >= 1153);
        if (horizontal) QCOMPARE(ScrollArea()->horizontalScrollBar()->maximum(), area->width() - ScrollArea()->viewport()->width());
        if (vertical) QCOMPARE(ScrollArea()->verticalScrollBar()->maximum(), area->height() - ScrollArea()->viewport()->height());
        // The form's brush fills the whole range, also beyond the part in sight at first.
        const QImage face = ScrollArea()->widget()->grab().toImage();
        for (const QPoint corner : {QPoint(area->width() - 1, 0), QPoint(0, area->height() - 1)})
            QCOMPARE(face.pixel(corner), Rgb(Form1->Brush().Color()));
        QWidget* bar = W(Form1->StatusBar1);
        QVERIFY(!ScrollArea()->isAncestorOf(bar));
        QVERIFY(ScrollArea()->geometry().bottom() < bar->mapTo(W(Form1), QPoint(0, 0)).y());
        auto* grip = bar->findChild<QSizeGrip*>();
        for (const auto& [x, y] : {std::pair(0, 0), {1, 1}}) {
            ScrollArea()->horizontalScrollBar()->setValue(x * ScrollArea()->horizontalScrollBar()->maximum());
            ScrollArea()->verticalScrollBar()->setValue(y * ScrollArea()->verticalScrollBar()->maximum());
            QCOMPARE(bar->mapTo(W(Form1), QPoint(0, 0)), QPoint(0, client.height() - 19));
            QCOMPARE(bar->size(), QSize(client.width(), 19));
            QVERIFY(bar->isVisible() && grip && grip->isVisible());
            const QPoint gripEnd = grip->mapTo(W(Form1), QPoint(grip->width(), grip->height()));
            QVERIFY2(gripEnd.x() >= client.width() - 2 && gripEnd.y() >= client.height() - 2,
                     qPrintable(QString("grip ends at %1,%2").arg(gripEnd.x()).arg(gripEnd.y())));
        }
        QCOMPARE(Form1->StatusBar1->Top(), client.height() - 19);
        QCOMPARE(Form1->StatusBar1->Width(), client.width());
        Form1->SetClientSize(1169, 606);  // and at the designed size they go again
        QTRY_COMPARE(ScrollArea()->horizontalScrollBar()->isVisible(), false);
        QTRY_COMPARE(ScrollArea()->verticalScrollBar()->isVisible(), false);
    }

    // Every text the window shows is the program's, in German: none of the toolkit's English
    // ones. In a window smaller than its controls, no widget (the scroll bars, the edit, the size
    // grip, the buttons) opens a context menu, by the right mouse button or by the keyboard, and
    // none has a tooltip or a "What's this?" text.
    void noTextOfTheToolkit() {
        Form1->SetClientSize(700, 450);
        QTRY_VERIFY(ScrollArea()->verticalScrollBar()->isVisible() && ScrollArea()->horizontalScrollBar()->isVisible());
        QStringList opened;
        QTimer closer;  // a menu runs a loop of its own: it is noted and closed from there
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                const auto* menu = qobject_cast<QMenu*>(popup);
                opened << (menu && !menu->actions().isEmpty() ? menu->actions().front()->text() : popup->metaObject()->className());
                popup->close();
            }
        });
        closer.start(20);
        QList<QWidget*> widgets = W(Form1)->findChildren<QWidget*>();
        widgets << W(Form1);
        QList<QWidget*> tried;
        for (QWidget* widget : widgets) {
            QVERIFY2(widget->toolTip().isEmpty() && widget->whatsThis().isEmpty() && widget->statusTip().isEmpty(),
                     qPrintable(widget->metaObject()->className()));
            if (!widget->isVisible()) continue;
            const QPoint centre = widget->rect().center();
            QTest::mouseClick(W(Form1)->windowHandle(), Qt::RightButton, {}, widget->mapTo(W(Form1), centre));
            QContextMenuEvent byKey(QContextMenuEvent::Keyboard, centre, widget->mapToGlobal(centre));
            QApplication::sendEvent(widget, &byKey);
            tried << widget;
        }
        QTest::qWait(50);
        QVERIFY(tried.contains(ScrollArea()->verticalScrollBar()) && tried.contains(ScrollArea()->horizontalScrollBar()));
        QVERIFY(tried.contains(W(Form1->Edit1)) && tried.contains(W(Form1->StatusBar1)->findChild<QSizeGrip*>()));
        QVERIFY2(opened.isEmpty(), qPrintable(opened.join(", ")));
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
