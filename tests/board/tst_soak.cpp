// SPDX-License-Identifier: GPL-3.0-or-later
// A long run of random clicks and keys through the real window. Beside the board's invariants,
// after every event the window is compared with a model of its own that the run keeps from the
// input alone: the phase, the count, which positions are on and in which colour (the one that
// was confirmed), the three read-outs, and where the focus is. A fixed list of seeds runs every
// time, one of them a walk driven to 32 positions and back; each prints its seed.
//
// LUMETRA_SOAK_EVENTS sets the number of events of the whole run (shared by its walks);
// LUMETRA_SOAK_SEED (any 64-bit number) replays the walks of one seed instead of the list.

#include "tests/board/board_checks.h"

#include <QKeySequence>

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <random>

using namespace vcl;

namespace {

constexpr std::array kColours{clYellow, clRed, clGreen, clBlue};  // Gelb, Rot, Grün, Blau

// What the window should show, worked out from the input.
struct Model {
    bool switching = false;
    int count = 1;
    int choice = 0;     // the colour item selected
    int confirmed = 0;  // the choice when the colour was confirmed
    std::array<bool, 32> on{};
    std::int64_t total = 0;
    std::string lblOutput = "0", label3 = "0";

    void Confirm() {
        if (switching) return;
        switching = true;
        confirmed = choice;
    }
    void Reset() {
        switching = false;
        count = 1;
        choice = 0;
        on.fill(false);
        total = 0;
        label3 = "0";  // lblOutput keeps the exponent switched last
    }
    void Switch(int i) {
        if (!switching || i < 32 - count) return;  // disabled, or hidden out of play
        const std::int64_t weight = std::int64_t(1) << (31 - i);
        on[std::size_t(i)] = !on[std::size_t(i)];
        total += on[std::size_t(i)] ? weight : -weight;
        lblOutput = std::to_string(31 - i);
        label3 = on[std::size_t(i)] ? std::to_string(weight) : "0";
    }
    void Step(bool up) {
        if (switching) count = std::clamp(count + (up ? 1 : -1), 1, 32);
    }
};

// The push button with the focus (the position buttons and the three bitmap buttons), if any.
const TButton* FocusedButton() { return dynamic_cast<const TButton*>(Form1->ActiveControl()); }

int RadioItemWithFocus() {
    for (int item = 0; item < 4; ++item)
        if (QApplication::focusWidget() == RadioItem(item)) return item;
    return -1;
}

// A click of a push button, as the model sees it (the model knows which can take input).
void Clicked(Model& model, const TButton* button) {
    if (!button) return;
    if (button == Form1->BitBtn1) model.Confirm();
    if (button == Form1->BitBtn2) model.Reset();
    if (button->Tag() >= 0 && Form1->Tables.PositionButtons[std::size_t(button->Tag())] == button)
        model.Switch(button->Tag());
}

void CheckAgainst(const Model& model) {
    CheckInvariants();
    QCOMPARE(QString::fromStdString(Phase()), model.switching ? "switching" : "colour choice");
    QCOMPARE(int(Form1->UpDown1->Position()), model.count);
    QCOMPARE(Form1->RadioGroup1->ItemIndex(), model.choice);
    for (std::size_t i = 0; i < 32; ++i) {
        QCOMPARE(On(int(i)), model.on[i]);
        if (model.on[i]) QCOMPARE(Form1->Tables.IndicatorDiscs[i]->Brush().Color(), kColours[std::size_t(model.confirmed)]);
    }
    QCOMPARE(Form1->Board().RunningTotal(), model.total);
    QCOMPARE(Form1->lblOutput->Caption(), model.lblOutput);
    QCOMPARE(Form1->Label3->Caption(), model.label3);
    CheckFocusIsOnAControlThatCanTakeIt();
}

// The control behind a widget that can have the focus: a button, or the radio group of an item.
const TWinControl* ControlOf(const QWidget* widget) {
    if (!widget) return nullptr;
    for (const TWinControl* c : {static_cast<const TWinControl*>(Form1->BitBtn1), static_cast<const TWinControl*>(Form1->BitBtn2),
                                 static_cast<const TWinControl*>(Form1->BitBtn3)})
        if (W(c) == widget) return c;
    for (const TButton* b : Form1->Tables.PositionButtons)
        if (W(b) == widget) return b;
    for (int item = 0; item < 4; ++item)
        if (RadioItem(item) == widget) return Form1->RadioGroup1;
    return nullptr;
}

// One input of a walk.
struct Event {
    enum Kind { Position, Arrow, Colour, Confirm, Press } kind;
    int arg = 0;  // position index, 1 for the up arrow, colour item
    Qt::Key key = Qt::Key_unknown;
};

QString Describe(const Event& e) {
    switch (e.kind) {
    case Event::Position: return QString("click position %1").arg(e.arg);
    case Event::Arrow: return e.arg ? "up arrow" : "down arrow";
    case Event::Colour: return QString("click colour item %1").arg(e.arg);
    case Event::Confirm: return "click BitBtn1";
    case Event::Press: return "key " + QKeySequence(e.key).toString();
    }
    return {};
}

// One walk: its events, and the window checked against the model after each.
class Walk {
public:
    Walk(std::uint64_t seed, bool driven) : random_(seed), driven_(driven) {}

    void Run(int events) {
        if (driven_) DriveTo32AndBack();
        while (events_ < events && !QTest::currentTestFailed()) Do(RandomEvent());
    }
    int Events() const { return events_; }
    // The last few events, for a failure message.
    QString Recent() const { return QStringList(recent_.begin(), recent_.end()).join("; "); }
    int Widest() const { return widest_; }
    // The driven walk reached 32 positions and came back to 1.
    bool WentTo32AndBack() const { return roundTrip_; }
    bool SwitchedExponent31() const { return switched31_; }
    std::int64_t Highest() const { return highest_; }

private:
    int Pick(int n) { return int(random_() % std::uint64_t(n)); }

    // Confirms a colour, widens the board one step at a time to all 32 positions, switches
    // exponent 31, and narrows the board back to 1, switching positions in play on the way.
    void DriveTo32AndBack() {
        Do({Event::Colour, Pick(4)});
        Do({Event::Confirm});
        for (const bool up : {true, false}) {
            for (int step = 0; step < 31 && !QTest::currentTestFailed(); ++step) {
                Do({Event::Arrow, up});
                Do({Event::Position, 32 - model_.count + Pick(model_.count)});
                if (up && model_.count == 32) Do({Event::Position, 0});
            }
        }
        roundTrip_ = widest_ == 32 && model_.count == 1;
    }

    Event RandomEvent() {
        switch (Pick(10)) {
        case 0: case 1: case 2: case 3:  // a position button, shown or hidden, enabled or not
            return {Event::Position, Pick(32)};
        case 4: case 5:
            return {Event::Arrow, Pick(3) != 0};
        case 6:
            return {Event::Colour, Pick(4)};
        case 7:
            return Pick(20) == 0 ? Event{Event::Press, 0, Qt::Key_Escape} : Event{Event::Confirm};
        default: {
            static constexpr Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backtab,
                                               Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up};
            Qt::Key key = keys[Pick(int(std::size(keys)))];
            // BitBtn3 would close the window: the walk moves on past it instead.
            if ((key == Qt::Key_Return || key == Qt::Key_Space) && FocusedButton() == Form1->BitBtn3) key = Qt::Key_Tab;
            return {Event::Press, 0, key};
        }
        }
    }

    // Runs one event, lets the model follow it, and checks the window against the model. The
    // focus is predicted for every event but those that move it on purpose (Tab, arrow keys):
    // a click takes it to the clicked button or item if that can take input, other events leave
    // it where it was; and a control that the event disables or hides loses it to no control.
    void Do(const Event& e) {
        recent_.push_back(QString("%1: %2 (focus on %3)").arg(events_ + 1).arg(Describe(e), FocusName()));
        if (recent_.size() > 6) recent_.pop_front();
        const QWidget* focus = QApplication::focusWidget();
        const TButton* focusedButton = FocusedButton();
        const int focusedItem = RadioItemWithFocus();
        bool predictFocus = true;
        switch (e.kind) {
        case Event::Position: {
            const bool clickable = model_.switching && e.arg >= 32 - model_.count;
            ClickPosition(e.arg);
            if (clickable) focus = W(Form1->Tables.PositionButtons[std::size_t(e.arg)]);
            model_.Switch(e.arg);
            if (clickable && e.arg == 0) switched31_ = true;
            break;
        }
        case Event::Arrow:
            Step(e.arg != 0);
            model_.Step(e.arg != 0);
            break;
        case Event::Colour:
            ChooseColour(e.arg);
            if (!model_.switching) {
                model_.choice = e.arg;
                focus = RadioItem(e.arg);
            }
            break;
        case Event::Confirm:
            Click(Form1->BitBtn1);
            if (!model_.switching) focus = W(Form1->BitBtn1);
            model_.Confirm();
            break;
        case Event::Press:
            Key(e.key);
            switch (e.key) {
            case Qt::Key_Escape:
                model_.Reset();
                break;
            case Qt::Key_Return:
                if (focusedButton)
                    Clicked(model_, focusedButton);
                else
                    model_.Confirm();  // BitBtn1, when it can take input
                break;
            case Qt::Key_Space:
                Clicked(model_, focusedButton);
                // A focused colour item that is not the chosen one (the reset chose Gelb under
                // it) is chosen by Space, as by a click.
                if (focusedItem >= 0 && !model_.switching) model_.choice = focusedItem;
                break;
            case Qt::Key_Right: case Qt::Key_Left: case Qt::Key_Down: case Qt::Key_Up:
                // In the colour choice the arrows select the item they move to.
                if (focusedItem >= 0 && RadioItemWithFocus() >= 0) model_.choice = RadioItemWithFocus();
                predictFocus = false;
                break;
            default:
                predictFocus = false;
            }
        }
        ++events_;
        widest_ = std::max(widest_, model_.count);
        highest_ = std::max(highest_, model_.total);

        CheckAgainst(model_);
        if (predictFocus) {
            const TWinControl* control = ControlOf(focus);
            if (control && !control->CanFocus())
                QCOMPARE(Form1->ActiveControl(), nullptr);
            else
                QCOMPARE(QApplication::focusWidget(), focus);
        }
    }

    static QString FocusName() {
        const QWidget* focus = QApplication::focusWidget();
        if (!focus) return "nothing";
        if (const TWinControl* c = ControlOf(focus)) return QString("%1 %2").arg(QString::fromStdString(c->Name())).arg(c->Tag());
        return focus->metaObject()->className();
    }

    std::mt19937_64 random_;
    bool driven_;
    Model model_;
    int events_ = 0, widest_ = 1;
    bool switched31_ = false, roundTrip_ = false;
    std::int64_t highest_ = 0;
    std::deque<QString> recent_;
};

// The seed of the walks: LUMETRA_SOAK_SEED when set, read as an unsigned 64-bit number.
std::optional<std::uint64_t> SeedFromEnvironment() {
    if (!qEnvironmentVariableIsSet("LUMETRA_SOAK_SEED")) return std::nullopt;
    bool ok = false;
    const std::uint64_t seed = qEnvironmentVariable("LUMETRA_SOAK_SEED").toULongLong(&ok, 0);
    if (!ok) qFatal("LUMETRA_SOAK_SEED is not a number");
    return seed;
}

}  // namespace

class TstSoak : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { RestoreWindow(); }

    void randomEventsKeepTheBoardSound_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<bool>("driven");
        const auto row = [](std::uint64_t seed, bool driven) {
            QTest::addRow("seed %llu%s", static_cast<unsigned long long>(seed), driven ? ", driven to 32 and back" : "")
                << quint64(seed) << driven;
        };
        if (const auto seed = SeedFromEnvironment()) {
            row(*seed, false);
            row(*seed, true);
            return;
        }
        for (const std::uint64_t seed : {1ULL, 20261215ULL, 2718281828ULL, 0x9E3779B97F4A7C15ULL}) row(seed, false);
        row(31415926535ULL, true);
    }
    void randomEventsKeepTheBoardSound() {
        QFETCH(quint64, seed);
        QFETCH(bool, driven);
        const int total = qEnvironmentVariableIsSet("LUMETRA_SOAK_EVENTS") ? qEnvironmentVariableIntValue("LUMETRA_SOAK_EVENTS") : 10000;
        const int walks = SeedFromEnvironment() ? 2 : 5;
        const int events = total / walks;
        qInfo("seed %llu%s, %d events (replay: LUMETRA_SOAK_SEED=%llu)", static_cast<unsigned long long>(seed),
              driven ? ", driven to 32 and back" : "", events, static_cast<unsigned long long>(seed));
        Walk walk(seed, driven);
        walk.Run(events);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QString("seed %1, the last events: %2").arg(seed).arg(walk.Recent())));
        qInfo("seed %llu: widest %d, highest total %lld", static_cast<unsigned long long>(seed), walk.Widest(),
              static_cast<long long>(walk.Highest()));
        // The walk went somewhere: the board was widened and positions were switched on.
        QVERIFY(walk.Widest() > 4);
        QVERIFY(walk.Highest() > 1);
        if (driven) {
            QVERIFY(walk.WentTo32AndBack());
            QVERIFY(walk.SwitchedExponent31());
        }
    }
};

LUMETRA_WINDOW_TEST_MAIN(TstSoak)
#include "tst_soak.moc"
