// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of the real window, through Qt's accessibility interfaces: after
// real clicks, key presses and accessible actions, the objects it finds by role and name carry
// the expected text, description and state; the tree has every control, painted ones included,
// in placement order; a switch announces the new total. Runs on a real X server with Qt's
// bridge to the accessibility bus switched on, so that Qt hands its events on.

#include "tests/window/window_test.h"

#include <QAccessible>

#include <algorithm>
#include <functional>
#include <map>

using namespace vcl;
using lumetra::kPositionCount;

namespace {

QAccessibleInterface* Window() { return QAccessible::queryAccessibleInterface(W(Form1)); }

// Depth first, the first object below root that matches.
QAccessibleInterface* Find(QAccessibleInterface* root, const std::function<bool(QAccessibleInterface*)>& match) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child) continue;
        if (match(child)) return child;
        if (QAccessibleInterface* inside = Find(child, match)) return inside;
    }
    return nullptr;
}

// An object as a screen reader finds it: "<role>:<name>" with role button, spin, edit, text or
// image, or "weight:<exponent>" for the weight label of that bit.
QAccessibleInterface* Object(const QString& what) {
    const QString kind = what.section(':', 0, 0), name = what.section(':', 1);
    if (kind == "weight")
        return Find(Window(), [&](QAccessibleInterface* o) {
            return o->text(QAccessible::Name).startsWith("Wertigkeit von Bit " + name + ": ");
        });
    const std::map<QString, QAccessible::Role> roles{{"button", QAccessible::PushButton},
                                                     {"spin", QAccessible::SpinBox},
                                                     {"edit", QAccessible::EditableText},
                                                     {"text", QAccessible::StaticText},
                                                     {"image", QAccessible::Graphic}};
    const QAccessible::Role role = roles.at(kind);
    return Find(Window(), [&](QAccessibleInterface* o) { return o->role() == role && o->text(QAccessible::Name) == name; });
}

// What the object shows as text.
QString Shown(QAccessibleInterface* o) {
    if (QAccessibleTextInterface* text = o->textInterface()) return text->text(0, text->characterCount());
    return {};
}

// "checked,!invisible": each flag set, or with "!" not set.
void CompareStates(QAccessibleInterface* o, const QString& flags) {
    const QAccessible::State state = o->state();
    const std::map<QString, bool> actual{{"checked", state.checked},   {"checkable", state.checkable},
                                         {"invisible", state.invisible}, {"disabled", state.disabled}};
    for (QString flag : flags.split(',', Qt::SkipEmptyParts)) {
        const bool expected = !flag.startsWith('!');
        if (!expected) flag.remove(0, 1);
        QVERIFY2(actual.at(flag) == expected, qPrintable(flag));
    }
}

// Runs one step: confirm (Enter on BitBtn1), rot (the colour "Rot"), click:<e> (the mouse on the
// button of exponent e), press:<e> (its accessible press action), key:+ / key:- / keypad:- /
// ctrl:+, increase / decrease (UpDown1's accessible actions, by their German names), esc (the reset).
void Do(const QString& step) {
    const QString verb = step.section(':', 0, 0), arg = step.section(':', 1);
    const auto button = [&] { return Form1->Tables.PositionButtons[std::size_t(kPositionCount - 1 - arg.toInt())]; };
    const int key = arg == "+" ? Qt::Key_Plus : Qt::Key_Minus;
    if (verb == "confirm") QTest::keyClick(W(Form1->BitBtn1), Qt::Key_Return);
    else if (verb == "rot") {
        QWidget* item = detail::RadioItems(*Form1->RadioGroup1)[1];
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));  // on its circle
    }
    else if (verb == "click") QTest::mouseClick(W(button()), Qt::LeftButton);
    else if (verb == "press") Object("button:Bit " + arg)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    else if (verb == "key") Key(key);
    else if (verb == "keypad") Key(key, Qt::KeypadModifier);
    else if (verb == "ctrl") Key(key, Qt::ControlModifier);
    else if (verb == "increase") Object("spin:Anzahl der Bitstellen")->actionInterface()->doAction("Erhöhen");
    else if (verb == "decrease") Object("spin:Anzahl der Bitstellen")->actionInterface()->doAction("Verringern");
    else if (verb == "esc") Key(Qt::Key_Escape);
    else QFAIL(qPrintable("unknown step " + step));
}

// The events the update handler saw: type and the object's name.
std::vector<std::pair<QAccessible::Event, QString>> Events;
void Record(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    QString detail = iface ? iface->text(QAccessible::Name) : QString();
    if (event->type() == QAccessible::TextUpdated)
        detail += "=" + static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    Events.emplace_back(event->type(), detail);
}

}  // namespace

class TstAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(QTest::qWaitForWindowExposed(W(Form1)));
        // Qt forwards events to the bus (and to an update handler) only once its bridge is on.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    }
    void init() { Form1->BitBtn2->Click(); }

    void readsAfterActions_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("shown");        // its text; "-": not checked
        QTest::addColumn<QString>("description");  // an up-down's is its position; "-": not checked
        QTest::addColumn<QString>("states");
        // A switch on and off: the button, the read-outs, the weight label and the indicator.
        QTest::newRow("on: button") << "rot confirm click:0" << "button:Bit 0" << "-" << "Wertigkeit 1, an, Gesamtwert 1" << "checkable,checked";
        QTest::newRow("on: value") << "rot confirm click:0" << "text:Aktuell geschaltener Bitwert" << "1" << "-" << "";
        QTest::newRow("on: total") << "rot confirm click:0" << "text:Aktuell geschaltener Gesamtwert" << "1" << "-" << "";
        QTest::newRow("on: bit") << "rot confirm click:0" << "text:Aktuell geschaltenes Bit" << "0" << "-" << "";
        QTest::newRow("on: weight") << "rot confirm click:0" << "weight:0" << "1" << "-" << "!invisible";
        QTest::newRow("on: indicator") << "rot confirm click:0" << "image:Anzeige Bit 0" << "rot" << "-" << "!invisible";
        QTest::newRow("off: button") << "confirm click:0 click:0" << "button:Bit 0" << "-" << "Wertigkeit 1, aus, Gesamtwert 0" << "checkable,!checked";
        QTest::newRow("off: value") << "confirm click:0 click:0" << "text:Aktuell geschaltener Bitwert" << "0" << "-" << "";
        QTest::newRow("off: weight") << "confirm click:0 click:0" << "weight:0" << "1" << "-" << "invisible";
        QTest::newRow("off: indicator") << "confirm click:0 click:0" << "image:Anzeige Bit 0" << "aus" << "-" << "";
        QTest::newRow("press action") << "confirm press:0" << "text:Aktuell geschaltener Gesamtwert" << "1" << "-" << "";
        QTest::newRow("two bits: total") << "confirm key:+ click:1 click:0" << "text:Aktuell geschaltener Gesamtwert" << "3" << "-" << "";
        QTest::newRow("two bits: the other button") << "confirm key:+ click:1 click:0" << "button:Bit 1" << "-" << "Wertigkeit 2, an, Gesamtwert 3" << "checked";
        // The count, by key and by accessible action, and what follows it.
        QTest::newRow("+: value") << "confirm key:+" << "spin:Anzahl der Bitstellen" << "-" << "2" << "!disabled";
        QTest::newRow("+: edit") << "confirm key:+" << "edit:Anzeige Anzahl der Bitstellen" << "2" << "-" << "";
        QTest::newRow("+: highest") << "confirm key:+" << "text:Anzeige höchste Potenz von 2" << "1" << "-" << "";
        QTest::newRow("+: new button") << "confirm key:+" << "button:Bit 1" << "-" << "Wertigkeit 2, aus, Gesamtwert 0" << "!invisible";
        QTest::newRow("increase") << "confirm increase increase" << "edit:Anzeige Anzahl der Bitstellen" << "3" << "-" << "";
        QTest::newRow("decrease") << "confirm increase increase decrease" << "spin:Anzahl der Bitstellen" << "-" << "2" << "";
        QTest::newRow("keypad -") << "confirm key:+ key:+ keypad:-" << "text:Anzeige höchste Potenz von 2" << "1" << "-" << "";
        QTest::newRow("ctrl + steps nothing") << "confirm ctrl:+" << "spin:Anzahl der Bitstellen" << "-" << "1" << "";
        QTest::newRow("- at the minimum") << "confirm key:-" << "edit:Anzeige Anzahl der Bitstellen" << "1" << "-" << "";
        // Before the colour is confirmed the count takes no input, by key or action.
        QTest::newRow("+ while disabled") << "key:+" << "spin:Anzahl der Bitstellen" << "-" << "1" << "disabled";
        QTest::newRow("increase while disabled") << "increase" << "edit:Anzeige Anzahl der Bitstellen" << "1" << "-" << "";
        // The reset puts every object back.
        QTest::newRow("reset: total") << "rot confirm click:0 key:+ click:1 esc" << "text:Aktuell geschaltener Gesamtwert" << "0" << "-" << "";
        QTest::newRow("reset: button") << "rot confirm click:0 esc" << "button:Bit 0" << "-" << "Wertigkeit 1, aus, Gesamtwert 0" << "!checked";
        QTest::newRow("reset: count") << "confirm key:+ key:+ esc" << "spin:Anzahl der Bitstellen" << "-" << "1" << "disabled";
        QTest::newRow("reset: out of play") << "confirm key:+ esc" << "button:Bit 1" << "-" << "-" << "invisible";
    }
    void readsAfterActions() {
        QFETCH(QString, steps);
        QFETCH(QString, object);
        QFETCH(QString, shown);
        QFETCH(QString, description);
        QFETCH(QString, states);
        for (const QString& step : steps.split(' ')) Do(step);
        QAccessibleInterface* o = Object(object);
        QVERIFY2(o, qPrintable("no object " + object));
        if (shown != "-") QCOMPARE(Shown(o), shown);
        if (description != "-") QCOMPARE(o->text(QAccessible::Description), description);
        CompareStates(o, states);
    }

    // The window is a frame titled as it is; every control is an object with a role, and none is
    // a nameless filler; the group boxes are groupings named by their captions.
    void everyControlHasARole() {
        QAccessibleInterface* window = Window();
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QString("Lumetra"));
        int objects = 0;
        Find(window, [&](QAccessibleInterface* o) {
            ++objects;
            if (o->role() == QAccessible::Client) qWarning() << "filler:" << o->text(QAccessible::Name);
            return o->role() == QAccessible::Client;
        });
        // Every control and the four colours, but the two discs and the base label of each bit
        // and the caption above the count.
        QCOMPARE(objects, Form1->ComponentCount() + 4 - 3 * kPositionCount - 1);
        QAccessibleInterface* colours = Find(window, [](QAccessibleInterface* o) {
            return o->role() == QAccessible::Grouping && o->text(QAccessible::Name) == "Farbwahl";
        });
        QVERIFY(colours);
        QCOMPARE(colours->childCount(), 4);
        QCOMPARE(colours->child(2)->text(QAccessible::Name), QString("Grün"));
        QCOMPARE(colours->parent()->text(QAccessible::Name), QString("Gruppensteuerung"));
    }

    // Panel1's children are its controls in the order they were placed, the discs and base
    // labels left out, each where it is drawn, labels as text and shapes as graphics; a point
    // finds the control drawn on top there.
    void paintedControlsInPlacementOrder() {
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(W(Form1->Panel1));
        std::vector<const TControl*> inTree;
        const auto& t = Form1->Tables;
        for (int i = 0; i < Form1->Panel1->ControlCount(); ++i) {
            const TControl* control = Form1->Panel1->Controls(i);
            if (std::ranges::find(t.NavyDiscs, control) == t.NavyDiscs.end() && std::ranges::find(t.WhiteDiscs, control) == t.WhiteDiscs.end() &&
                std::ranges::find(t.BaseLabels, control) == t.BaseLabels.end())
                inTree.push_back(control);
        }
        QCOMPARE(panel->childCount(), int(inTree.size()));
        for (int i = 0; i < panel->childCount(); ++i) {
            const TControl* control = inTree[std::size_t(i)];
            QAccessibleInterface* child = panel->child(i);
            QCOMPARE(child->parent(), panel);
            QCOMPARE(panel->indexOfChild(child), i);
            const QRect drawn(W(Form1->Panel1)->mapToGlobal(QPoint(control->Left(), control->Top())),
                              QSize(control->Width(), control->Height()));
            QCOMPARE(child->rect(), control->Visible() ? drawn : QRect());  // hidden: no room
            QCOMPARE(child->state().invisible, !control->Visible());
            if (dynamic_cast<const TLabel*>(control)) QCOMPARE(child->role(), QAccessible::StaticText);
            if (dynamic_cast<const TShape*>(control)) QCOMPARE(child->role(), QAccessible::Graphic);
        }
        const QPoint discCentre = W(Form1->Panel1)->mapToGlobal(QPoint(53 + 32 * 31, 112));
        QCOMPARE(panel->childAt(discCentre.x(), discCentre.y())->text(QAccessible::Name), QString("Anzeige Bit 0"));
        const QPoint buttonCentre = W(Form1->Tables.PositionButtons[31])->mapToGlobal(QPoint(15, 12));
        QCOMPARE(panel->childAt(buttonCentre.x(), buttonCentre.y())->text(QAccessible::Name), QString("Bit 0"));
    }

    // The keys a reader lists with each object's first action: the buttons' accelerator, Esc and
    // Enter, and F2 on the window, whose action says the state.
    void keyBindings_data() {
        QTest::addColumn<QString>("object");  // "window" or a button's name
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("binding");
        QTest::newRow("window") << "window" << "Stand sagen" << ";;F2";
        QTest::newRow("accelerator") << "Schließen" << "Drücken" << "<Alt>c";
        QTest::newRow("cancel") << "RESET" << "Drücken" << ";;Escape";
        QTest::newRow("default") << "Farbwahl OK?" << "Drücken" << ";;Return";
        QTest::newRow("a bit") << "Bit 0" << "Drücken" << "";
    }
    void keyBindings() {
        QFETCH(QString, object);
        QFETCH(QString, action);
        QFETCH(QString, binding);
        QAccessibleInterface* o = object == "window" ? Window() : Object("button:" + object);
        QVERIFY2(o, qPrintable("no object " + object));
        QAccessibleActionInterface* actions = o->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames().value(0), action);
        QCOMPARE(actions->keyBindingsForAction(action).value(0), binding);
    }

    // A read-out is labelled by the static text beside it, and that text labels it.
    void staticTextsLabelTheReadOuts() {
        QAccessibleInterface* total = Object("text:Aktuell geschaltener Gesamtwert");
        QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(W(Form1->StaticText7));
        const auto labels = total->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first, caption);
        const auto labelled = caption->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.first().first, total);
    }

    // + and - step the count as its arrows do, wherever the focus is (here on a position
    // button, which they do not click), by each press, a held key's repeats included; UpDown1Click
    // follows every step that moved the count and no other.
    void plusMinusKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("clicks");
        QTest::newRow("+ and -") << "+ + -" << 2 << 3;
        QTest::newRow("keypad") << "kp+ kp+ kp-" << 2 << 3;
        QTest::newRow("+ typed with Shift") << "shift+" << 2 << 1;
        QTest::newRow("with Ctrl or Alt") << "ctrl+ alt+ ctrl- alt-" << 1 << 0;
        QTest::newRow("held down") << "+ held+ held+ held+" << 5 << 4;
        QTest::newRow("below the minimum") << "- -" << 1 << 0;
        QTest::newRow("above the maximum") << QString("+ ").repeated(33).trimmed() << 32 << 31;
    }
    void plusMinusKeys() {
        QFETCH(QString, keys);
        QFETCH(int, count);
        QFETCH(int, clicks);
        Do("confirm");
        QWidget* focus = W(Form1->Tables.PositionButtons[kPositionCount - 1]);
        focus->setFocus();
        int stepped = 0;
        const TUDClickEvent handler = Form1->UpDown1->OnClick;
        Form1->UpDown1->OnClick = [&](TObject* sender, TUDBtnType button) {
            ++stepped;
            handler(sender, button);
        };
        for (const QString& key : keys.split(' ')) {
            const int code = key.endsWith('+') ? Qt::Key_Plus : Qt::Key_Minus;
            const QString with = key.chopped(1);
            if (with == "held") {
                QKeyEvent repeat(QEvent::KeyPress, code, Qt::NoModifier, key.right(1), true);
                QApplication::sendEvent(focus, &repeat);
                continue;
            }
            const std::map<QString, Qt::KeyboardModifiers> modifiers{
                {"", Qt::NoModifier},           {"kp", Qt::KeypadModifier}, {"shift", Qt::ShiftModifier},
                {"ctrl", Qt::ControlModifier}, {"alt", Qt::AltModifier}};
            QTest::keyClick(focus, Qt::Key(code), modifiers.at(with));
        }
        Form1->UpDown1->OnClick = handler;
        QCOMPARE(int(Form1->UpDown1->Position()), count);
        QCOMPARE(stepped, clicks);
        QCOMPARE(QString::fromStdString(Form1->Edit1->Text()), QString::number(count));
        QCOMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(Form1->Board().RunningTotal(), std::int64_t(0));
    }

    // A switch tells the button's new state, the weight label appearing and the new read-outs; +
    // tells the new count. What a screen reader speaks of it is e2e_spoken_lesson's part.
    void changesAreAnnounced() {
        Do("confirm");
        Events.clear();
        const auto old = QAccessible::installUpdateHandler(Record);
        Do("click:0");
        Do("key:+");
        QAccessible::installUpdateHandler(old);
        const auto saw = [](QAccessible::Event type, const QString& detail) {
            return std::ranges::find(Events, std::pair{type, detail}) != Events.end();
        };
        QVERIFY(saw(QAccessible::TextUpdated, "Aktuell geschaltener Gesamtwert=1"));
        QVERIFY(saw(QAccessible::TextUpdated, "Aktuell geschaltener Bitwert=1"));
        QVERIFY(saw(QAccessible::StateChanged, "Bit 0"));
        QVERIFY(saw(QAccessible::ObjectShow, "Wertigkeit von Bit 0: 1"));
        QVERIFY(saw(QAccessible::ValueChanged, "Anzahl der Bitstellen"));
        QVERIFY(saw(QAccessible::TextUpdated, "Anzeige Anzahl der Bitstellen=2"));
    }
};

LUMETRA_WINDOW_TEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
