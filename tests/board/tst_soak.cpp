// A long run of random clicks and keys through the real window, checking every board invariant
// after each event. LUMETRA_SOAK_EVENTS sets the number of events (for sanitizer runs); the
// seed is printed so that a failure can be repeated with LUMETRA_SOAK_SEED.

#include "tests/board/board_window.h"

#include <random>

using namespace board_test;

class TstSoak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestApplication(); }

    void randomEventsKeepTheBoardSound() {
        const int events = qEnvironmentVariableIsSet("LUMETRA_SOAK_EVENTS") ? qEnvironmentVariableIntValue("LUMETRA_SOAK_EVENTS") : 4000;
        const unsigned seed = qEnvironmentVariableIsSet("LUMETRA_SOAK_SEED") ? unsigned(qEnvironmentVariableIntValue("LUMETRA_SOAK_SEED"))
                                                                                : std::random_device{}();
        qInfo("seed %u, %d events", seed, events);
        std::mt19937 random(seed);
        const auto pick = [&](int n) { return int(random() % unsigned(n)); };

        Window w;
        int widest = 1;
        std::int64_t highest = 0;
        for (int event = 0; event < events; ++event) {
            switch (pick(10)) {
            case 0: case 1: case 2: case 3:  // a position button, shown or hidden, enabled or not
                w.ClickPosition(pick(32));
                break;
            case 4: case 5:
                w.Step(pick(3) != 0);
                break;
            case 6:
                w.ChooseColour(pick(4));
                break;
            case 7:
                if (pick(20) == 0) w.Key(Qt::Key_Escape); else w.Click(*w->BitBtn1);
                break;
            default: {
                static constexpr Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backtab,
                                                   Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up};
                w.Key(keys[pick(std::size(keys))]);
                break;
            }
            }
            w.CheckInvariants();
            widest = std::max(widest, int(w->UpDown1->Position()));
            highest = std::max(highest, w->Board().RunningTotal());
            if (QTest::currentTestFailed()) QFAIL(qPrintable(QString("after event %1, seed %2").arg(event).arg(seed)));
        }
        // The run went somewhere: the board was widened and positions were switched on.
        QVERIFY(widest > 4);
        QVERIFY(highest > 1);
    }
};

QTEST_MAIN(TstSoak)
#include "tst_soak.moc"
