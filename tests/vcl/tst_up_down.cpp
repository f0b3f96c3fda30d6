// SPDX-License-Identifier: GPL-3.0-or-later
// The up-down control's click-event contract: one event per step, one step at a time also while
// an arrow is held, Position already new when the event fires, no event at the ends, none when
// the program sets Position, none while disabled; and the held arrow: ended by the left
// button's release alone, paused while the pointer is off the arrow it pressed, also when it left
// with no move heard.

#include "tests/support/test_application.h"

#include "vcl/form.h"
#include "vcl/up_down.h"
#include "widget_host.h"

#include <QtTest>

using namespace vcl;

namespace {

struct UpDownForm {
    TForm form{&TestApplication()};
    TUpDown* upDown = new TUpDown(&form);
    std::vector<std::pair<int, TUDBtnType>> events;  // Position seen by each event, and the arrow

    UpDownForm() {
        form.SetClientSize(100, 100);
        upDown->SetParent(&form);
        upDown->SetBounds(10, 10, 25, 33);
        upDown->SetMin(1);
        upDown->SetMax(32);
        upDown->SetPosition(1);
        upDown->OnClick = [this](TObject* sender, TUDBtnType button) {
            QCOMPARE(sender, upDown);
            events.emplace_back(upDown->Position(), button);
        };
        form.Show();
    }
    QWidget* Widget() const { return vcl::detail::HostOf(*upDown).Widget(); }
    QPoint Up() const { return {12, 8}; }
    QPoint Down() const { return {12, 25}; }

    // Mouse input as the window system gives it to the window, which routes a press to the widget
    // under the pointer and every later move and release to that widget until all buttons are up.
    QWindow* Window() const { return Widget()->window()->windowHandle(); }
    QPoint InWindow(QPoint point) const { return Widget()->mapTo(Widget()->window(), point); }
    void Press(Qt::MouseButton button, QPoint point) const { QTest::mousePress(Window(), button, {}, InWindow(point)); }
    void Release(Qt::MouseButton button, QPoint point) const { QTest::mouseRelease(Window(), button, {}, InWindow(point)); }
    void Move(QPoint point) const { QTest::mouseMove(Window(), InWindow(point)); }
    // Waits for the repeat to step at least once more, or checks that it steps no more.
    bool StepsOn(std::size_t& seen) {
        const std::size_t before = seen;
        static_cast<void>(QTest::qWaitFor([&] { return events.size() > before; },
                                          TUpDown::kRepeatDelayMs + 5 * TUpDown::kRepeatIntervalMs));
        seen = events.size();
        return seen > before;
    }
    bool Pauses(std::size_t& seen) {
        const std::size_t before = events.size();
        QTest::qWait(4 * TUpDown::kRepeatIntervalMs);
        seen = events.size();
        return seen == before;
    }
};

}  // namespace

class TstUpDown : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestApplication(); }

    void clicksStepByOne() {
        UpDownForm f;
        QTest::mouseClick(f.Widget(), Qt::LeftButton, {}, f.Up());
        QTest::mouseClick(f.Widget(), Qt::LeftButton, {}, f.Up());
        QTest::mouseClick(f.Widget(), Qt::LeftButton, {}, f.Down());
        const std::vector<std::pair<int, TUDBtnType>> expected{
            {2, TUDBtnType::btNext}, {3, TUDBtnType::btNext}, {2, TUDBtnType::btPrev}};
        QCOMPARE(f.events, expected);
    }

    void noEventAtTheEnds() {
        UpDownForm f;
        QTest::mouseClick(f.Widget(), Qt::LeftButton, {}, f.Down());
        QCOMPARE(f.upDown->Position(), 1);
        f.upDown->SetPosition(32);  // from the program: no event either
        QTest::mouseClick(f.Widget(), Qt::LeftButton, {}, f.Up());
        QCOMPARE(f.upDown->Position(), 32);
        QVERIFY(f.events.empty());
        QTest::mouseClick(f.Widget(), Qt::LeftButton, {}, f.Down());
        QCOMPARE(f.events.size(), std::size_t(1));
        QCOMPARE(f.events[0].first, 31);
    }

    void programKeepsPositionWithinRange() {
        UpDownForm f;
        f.upDown->SetPosition(100);
        QCOMPARE(f.upDown->Position(), 32);
        f.upDown->SetPosition(-5);
        QCOMPARE(f.upDown->Position(), 1);
        QVERIFY(f.events.empty());
    }

    void disabledTakesNoInput() {
        UpDownForm f;
        f.upDown->SetEnabled(false);
        QTest::mouseClick(f.Widget(), Qt::LeftButton, {}, f.Up());
        QCOMPARE(f.upDown->Position(), 1);
        QVERIFY(f.events.empty());
    }

    // Held down, the arrow repeats one step per event, and stops at the end of the range.
    void holdingRepeatsOneStepAtATime() {
        UpDownForm f;
        f.upDown->SetMax(5);
        QTest::mousePress(f.Widget(), Qt::LeftButton, {}, f.Up());
        QTRY_COMPARE_WITH_TIMEOUT(f.upDown->Position(), 5, 3000);
        QTest::qWait(3 * TUpDown::kRepeatIntervalMs);
        QTest::mouseRelease(f.Widget(), Qt::LeftButton, {}, f.Up());
        QCOMPARE(f.events.size(), std::size_t(4));
        for (std::size_t i = 0; i < f.events.size(); ++i) QCOMPARE(f.events[i].first, int(i) + 2);
        QTest::qWait(2 * TUpDown::kRepeatIntervalMs);
        QCOMPARE(f.events.size(), std::size_t(4));  // released: no more steps
    }

    // While the left button holds an arrow, another button pressed and released changes nothing;
    // only the left button's release ends the repeat, wherever it happens.
    void onlyTheLeftButtonsReleaseEndsTheRepeat_data() {
        QTest::addColumn<Qt::MouseButton>("other");
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void onlyTheLeftButtonsReleaseEndsTheRepeat() {
        QFETCH(Qt::MouseButton, other);
        UpDownForm f;
        QVERIFY(QTest::qWaitForWindowExposed(f.Window()));
        std::size_t seen = 0;
        f.Press(Qt::LeftButton, f.Up());
        QVERIFY(f.StepsOn(seen));
        f.Press(other, f.Up());
        QVERIFY(f.StepsOn(seen));
        f.Release(other, f.Up());
        QVERIFY(f.StepsOn(seen));
        QVERIFY(f.StepsOn(seen));
        f.Release(Qt::LeftButton, f.Up());
        QVERIFY(f.Pauses(seen));
        for (std::size_t i = 0; i < f.events.size(); ++i) QCOMPARE(f.events[i], std::pair(int(i) + 2, TUDBtnType::btNext));
    }

    // Dragged off the arrow it pressed (onto the other arrow, or out of the control), the pointer
    // pauses the repeat; back over that arrow, the steps go on; released anywhere, they end.
    void draggedOffTheArrowItPauses_data() {
        QTest::addColumn<QPoint>("off");
        QTest::newRow("onto the other arrow") << QPoint(12, 25);
        QTest::newRow("out of the control") << QPoint(60, 60);
    }
    void draggedOffTheArrowItPauses() {
        QFETCH(QPoint, off);
        UpDownForm f;
        QVERIFY(QTest::qWaitForWindowExposed(f.Window()));
        std::size_t seen = 0;
        f.Press(Qt::LeftButton, f.Up());
        QVERIFY(f.StepsOn(seen));
        f.Move(off);
        QVERIFY(f.Pauses(seen));
        f.Move(f.Up());
        QVERIFY(f.StepsOn(seen));
        f.Move(off);
        QVERIFY(f.Pauses(seen));
        f.Release(Qt::LeftButton, off);
        f.Move(f.Up());
        QVERIFY(f.Pauses(seen));
        for (std::size_t i = 0; i < f.events.size(); ++i) QCOMPARE(f.events[i], std::pair(int(i) + 2, TUDBtnType::btNext));
    }

    // The pointer can leave and come back with no move the widget hears (a window comes up over it
    // and goes, the desktop takes the pointer and gives it back): the held arrow pauses all the
    // same, and goes on once the pointer is back over it.
    void leftWithNoMoveItPauses() {
        UpDownForm f;
        QVERIFY(QTest::qWaitForWindowExposed(f.Window()));
        std::size_t seen = 0;
        f.Press(Qt::LeftButton, f.Up());
        QVERIFY(f.StepsOn(seen));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(f.Widget(), &leave);
        QVERIFY(f.Pauses(seen));
        QEnterEvent enterDown(f.Down(), f.Down(), f.Widget()->mapToGlobal(f.Down()));
        QCoreApplication::sendEvent(f.Widget(), &enterDown);
        QVERIFY(f.Pauses(seen));
        QEnterEvent enterUp(f.Up(), f.Up(), f.Widget()->mapToGlobal(f.Up()));
        QCoreApplication::sendEvent(f.Widget(), &enterUp);
        QVERIFY(f.StepsOn(seen));
        f.Release(Qt::LeftButton, f.Up());
        QVERIFY(f.Pauses(seen));
    }
};

QTEST_MAIN(TstUpDown)
#include "tst_up_down.moc"
