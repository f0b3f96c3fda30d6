// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog keys of a form, wherever the focus is: Enter, Esc, Space, accelerator letters,
// Tab and Shift+Tab, the arrow keys, Alt+F4, and where the focus goes when its control is
// disabled or hidden.

#include "tests/support/input.h"
#include "tests/support/test_application.h"

#include "vcl/bit_btn.h"
#include "vcl/edit.h"
#include "vcl/form.h"
#include "vcl/group_box.h"
#include "vcl/radio_group.h"
#include "radio_items.h"
#include "vcl/static_text.h"
#include "vcl/up_down.h"
#include "widget_host.h"

#include <QtTest>

using namespace vcl;

namespace {


// A small window like the program's: a group box with the three bitmap buttons, a static text
// and a radio group, then a row of plain push buttons in the window itself.
struct KeyForm {
    TForm form{&TestApplication()};
    TGroupBox* group = new TGroupBox(&form);
    TBitBtn* ok = Bit(TBitBtnKind::bkOK, "Farbwahl OK?", 20);
    TBitBtn* no = Bit(TBitBtnKind::bkNo, "RESET", 50);
    TBitBtn* close = Bit(TBitBtnKind::bkClose, "", 80);
    TStaticText* text = new TStaticText(&form);
    TRadioGroup* radio = new TRadioGroup(&form);
    TButton* first = nullptr;
    TButton* second = nullptr;
    std::map<const TObject*, int> clicks;

    KeyForm() {
        form.SetClientSize(400, 300);
        group->SetParent(&form);
        group->SetBounds(10, 10, 380, 200);
        for (TBitBtn* b : {ok, no, close}) b->SetParent(group);
        text->SetParent(group);
        text->SetBounds(200, 20, 0, 0);
        text->SetCaption("Anzahl");
        radio->SetParent(group);
        radio->SetBounds(200, 60, 137, 113);
        radio->SetItems({"Gelb", "Rot", "Grün", "Blau"});
        radio->SetItemIndex(0);
        first = Plain("1", 10);
        second = Plain("2", 50);
        for (TButton* b : {static_cast<TButton*>(ok), static_cast<TButton*>(no), first, second})
            b->OnClick = [this](TObject* sender) { ++clicks[sender]; };
        form.Show();
        if (!QTest::qWaitForWindowActive(W(form))) qWarning("window not active");
    }
    TBitBtn* Bit(TBitBtnKind kind, const char* caption, int top) {
        auto* button = new TBitBtn(&form);
        button->SetBounds(10, top, 177, 25);
        button->SetCaption(caption);
        button->SetKind(kind);
        return button;
    }
    TButton* Plain(const char* caption, int left) {
        auto* button = new TButton(&form);
        button->SetParent(&form);
        button->SetBounds(left, 250, 30, 25);
        button->SetCaption(caption);
        return button;
    }
    QWidget* RadioItem(int index) const { return detail::RadioItems(*radio)[std::size_t(index)]; }
    // Sends a key where Qt would: to the focused widget, or to the window when none has focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { KeyTo(W(form), key, modifiers); }
    int Clicks(const TObject* button) { return clicks[button]; }
};

}  // namespace

class TstKeyboard : public QObject {
    Q_OBJECT
private slots:
    // The program words the close kind's standard caption; the close button here has none of its own.
    void initTestCase() {
        TestApplication();
        TBitBtn::SetStandardCaption(TBitBtnKind::bkClose, "S&chließen");
    }

    void enterClicksFocusedPushButtonElseDefault() {
        KeyForm f;
        f.Key(Qt::Key_Return);  // no focus: the default button
        QCOMPARE(f.Clicks(f.ok), 1);
        f.RadioItem(2)->setFocus();  // focus on something that is not a push button
        f.Key(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f.Clicks(f.ok), 2);
        f.no->SetFocus();
        f.Key(Qt::Key_Return);
        QCOMPARE(f.Clicks(f.no), 1);
        QCOMPARE(f.Clicks(f.ok), 2);
        f.second->SetFocus();
        f.Key(Qt::Key_Return);
        QCOMPARE(f.Clicks(f.second), 1);
    }

    // Once the default button is disabled while it has the focus, no control has the focus and
    // Enter clicks nothing.
    void enterDoesNothingWhenDefaultCannotTakeFocus() {
        KeyForm f;
        f.ok->SetFocus();
        f.ok->OnClick = [&](TObject*) { f.ok->SetEnabled(false); };
        f.Key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QCOMPARE(f.form.ActiveControl(), nullptr);
        f.ok->OnClick = [&](TObject*) { QFAIL("disabled default button clicked"); };
        f.Key(Qt::Key_Return);
    }

    void escapeClicksCancelWherever_data() {
        QTest::addColumn<int>("focusOn");  // 0 none, 1 OK button, 2 radio item, 3 plain button
        QTest::newRow("no focus") << 0;
        QTest::newRow("on default button") << 1;
        QTest::newRow("on radio item") << 2;
        QTest::newRow("on plain button") << 3;
    }
    void escapeClicksCancelWherever() {
        QFETCH(int, focusOn);
        KeyForm f;
        if (focusOn == 1) f.ok->SetFocus();
        if (focusOn == 2) f.RadioItem(0)->setFocus();
        if (focusOn == 3) f.first->SetFocus();
        f.Key(Qt::Key_Escape);
        QCOMPARE(f.Clicks(f.no), 1);
        QCOMPARE(f.Clicks(f.ok) + f.Clicks(f.first), 0);
    }

    void modifiersStopEnterAndEscape_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifier");
        for (auto [key, name] : {std::pair{Qt::Key_Return, "Enter"}, std::pair{Qt::Key_Escape, "Esc"}})
            for (auto [mod, modName] : {std::pair{Qt::ShiftModifier, "Shift"}, std::pair{Qt::ControlModifier, "Ctrl"},
                                        std::pair{Qt::AltModifier, "Alt"}})
                QTest::newRow(QByteArray(modName) + "+" + name) << int(key) << int(mod);
    }
    void modifiersStopEnterAndEscape() {
        QFETCH(int, key);
        QFETCH(int, modifier);
        KeyForm f;
        f.first->SetFocus();
        f.Key(Qt::Key(key), Qt::KeyboardModifiers(modifier));
        QCOMPARE(f.Clicks(f.ok) + f.Clicks(f.no) + f.Clicks(f.first), 0);
    }

    void spaceClicksFocusedButton() {
        KeyForm f;
        f.first->SetFocus();
        f.Key(Qt::Key_Space);
        QCOMPARE(f.Clicks(f.first), 1);
    }

    void acceleratorLetterCloses_data() {
        QTest::addColumn<int>("modifier");
        QTest::addColumn<bool>("closes");
        QTest::newRow("c") << int(Qt::NoModifier) << true;
        QTest::newRow("C") << int(Qt::ShiftModifier) << true;
        QTest::newRow("Alt+C") << int(Qt::AltModifier) << true;
        QTest::newRow("Shift+Alt+C") << int(Qt::ShiftModifier | Qt::AltModifier) << true;
        QTest::newRow("Ctrl+C") << int(Qt::ControlModifier) << false;
        QTest::newRow("Ctrl+Alt+C") << int(Qt::ControlModifier | Qt::AltModifier) << false;
        QTest::newRow("logo key+C") << int(Qt::MetaModifier) << false;
        QTest::newRow("logo key+Alt+C") << int(Qt::MetaModifier | Qt::AltModifier) << false;
    }
    void acceleratorLetterCloses() {
        QFETCH(int, modifier);
        QFETCH(bool, closes);
        KeyForm f;
        f.RadioItem(1)->setFocus();
        f.Key(Qt::Key_C, Qt::KeyboardModifiers(modifier));
        QCOMPARE(!W(f.form)->isVisible(), closes);
    }

    // An enabled edit with the focus keeps what is typed into it: a letter is no accelerator and
    // + or - steps no count. Alt+letter still clicks the button it marks.
    void typedTextStaysInAFocusedEdit_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifier");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("closes");
        QTest::newRow("c") << int(Qt::Key_C) << int(Qt::NoModifier) << "c" << false;
        QTest::newRow("+") << int(Qt::Key_Plus) << int(Qt::NoModifier) << "+" << false;
        QTest::newRow("-") << int(Qt::Key_Minus) << int(Qt::NoModifier) << "-" << false;
        QTest::newRow("Alt+C") << int(Qt::Key_C) << int(Qt::AltModifier) << "" << true;
    }
    void typedTextStaysInAFocusedEdit() {
        QFETCH(int, key);
        QFETCH(int, modifier);
        QFETCH(QString, text);
        QFETCH(bool, closes);
        KeyForm f;
        auto* upDown = new TUpDown(&f.form);
        upDown->SetParent(f.group);
        upDown->SetPlusMinusKeys(true);
        upDown->SetPosition(5);
        auto* edit = new TEdit(&f.form);
        edit->SetParent(f.group);
        edit->SetBounds(200, 180, 60, 21);
        edit->SetFocus();
        QCOMPARE(f.form.ActiveControl(), edit);
        f.Key(Qt::Key(key), Qt::KeyboardModifiers(modifier));
        QCOMPARE(QString::fromStdString(edit->Text()), text);
        QCOMPARE(upDown->Position(), 5);
        QCOMPARE(!W(f.form)->isVisible(), closes);
    }

    void altF4Closes() {
        KeyForm f;
        f.Key(Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!W(f.form)->isVisible());
    }

    // Tab visits the enabled, visible tab stops depth first in creation order: in the group
    // box the three buttons and the selected radio item, then the window's own buttons; round
    // again after the last. Shift+Tab goes back.
    void tabCyclesThroughReachableTabStops() {
        KeyForm f;
        f.radio->SetItemIndex(2);
        f.second->Hide();
        const QList<QWidget*> order{W(*f.ok), W(*f.no), W(*f.close), f.RadioItem(2), W(*f.first)};
        for (int i = 0; i <= order.size(); ++i) {
            f.Key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i % order.size()]);
        }
        f.Key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), order.last());
        f.Key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), order[order.size() - 2]);
    }

    // A static text holds a place in the tab order without being a tab stop: Tab from it goes on
    // to the next tab stop after that place, Shift+Tab to the one before (not to the first or
    // the last of the window).
    void tabFromStaticTextGoesOnFromItsPlace_data() {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Tab") << true << "selected item";
        QTest::newRow("Shift+Tab") << false << "close";
    }
    void tabFromStaticTextGoesOnFromItsPlace() {
        QFETCH(bool, forward);
        QFETCH(QString, expected);
        KeyForm f;
        f.close->SetFocus();
        f.Key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), W(*f.text));
        if (forward)
            f.Key(Qt::Key_Tab);
        else
            f.Key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), expected == "close" ? W(*f.close) : f.RadioItem(0));
    }

    // A disabled or hidden focused control leaves no control focused; Tab then starts again
    // from the first reachable tab stop.
    void focusGoesNowhereWhenItsControlDisappears() {
        KeyForm f;
        f.no->SetFocus();
        f.no->SetEnabled(false);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        f.first->SetFocus();
        f.first->Hide();
        QCOMPARE(QApplication::focusWidget(), nullptr);
        f.Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), W(*f.ok));
    }

    // The arrow keys move within the focused control's container, tab stop or not; inside a
    // radio group they move from item to item and select it.
    void arrowsMoveWithinContainer() {
        KeyForm f;
        f.close->SetFocus();
        f.Key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), W(*f.text));  // a static text takes it too
        f.Key(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), f.RadioItem(0));
        f.Key(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), f.RadioItem(1));
        QCOMPARE(f.radio->ItemIndex(), 1);
        f.Key(Qt::Key_Up);
        f.Key(Qt::Key_Up);
        QCOMPARE(f.radio->ItemIndex(), 3);  // round in a circle
        f.second->SetFocus();
        f.Key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), W(*f.group));  // round within the window
    }
};

QTEST_MAIN(TstKeyboard)
#include "tst_keyboard.moc"
