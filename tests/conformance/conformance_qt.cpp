// SPDX-License-Identifier: GPL-3.0-or-later
// The cases against the desktop backend: real Qt mouse and key events through the window, as
// the window system delivers them (offscreen), so a hidden control is not hit and a disabled one
// takes nothing. Shown and enabled are read from the widgets; what a screen reader meets from
// the accessible objects that Qt's bridge hands on.

#include "tests/conformance/form_reading.h"
#include "tests/conformance/runner.h"
#include "tests/support/input.h"

#include "accessible_objects.h"
#include "radio_items.h"
#include "vcl/application.h"
#include "window/font_faces.h"
#include "window/layer_texts.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <map>

namespace {

using namespace conformance;

// Plays the steps of a case on one live form and reads back what its widgets show. RunCases sets
// the order: Start builds the form, the steps act on it, Finish deletes it, and the next case gets
// a new one. Mouse input is aimed at the window's native handle, so Qt itself picks the widget
// that is hit, and Settle lets posted events run before the next reading. Press, Leave, Release
// and Finish share pointer_ and held_, since a button may stay down over several steps. main runs
// the cases inside the application's event loop.
class QtDriver : public Driver {
public:
    explicit QtDriver(vcl::TApplication& application) : application_(application) {
        // The text is kept for ErrorShown. The handler holds a pointer to this driver, so the
        // driver must stay where it is while boxes can be shown.
        application_.OnShowMessageBox = [this](const vcl::TMessageBoxContent& box) { error_ = box.Text; };
    }

    void Start() override {
        form_ = new lumetra::TForm1(&application_);
        form_->Show();
        Window()->activateWindow();
        if (!QTest::qWaitForWindowActive(Window())) throw std::runtime_error("the window did not become active");
        // A form that opens without an active control gets one here, so that the first key of a
        // case has a control to go to.
        if (!form_->ActiveControl()) form_->SelectNext(true);
        // Cleared last, so a message from the previous case or from the opening of this form is
        // not taken for the result of a step.
        error_.clear();
    }
    void Finish() override {
        // A case can end between press and release, by an exception too. The button is let go
        // while the form still exists, or the next case would begin with it down.
        if (held_) QTest::mouseRelease(Window()->windowHandle(), Qt::LeftButton, {}, pointer_);
        held_ = false;
        delete form_;
        form_ = nullptr;
        // Events left over from the deletion are handled now and not during the next case.
        QCoreApplication::processEvents();
    }

    void Key(const KeyInput& key) override {
        static const std::map<std::string, Qt::Key> codes{
            {"Enter", Qt::Key_Return}, {"Escape", Qt::Key_Escape}, {"Space", Qt::Key_Space}, {"Tab", Qt::Key_Tab},
            {"Left", Qt::Key_Left},    {"Right", Qt::Key_Right},   {"Up", Qt::Key_Up},       {"Down", Qt::Key_Down},
            {"+", Qt::Key_Plus},       {"-", Qt::Key_Minus},       {"F2", Qt::Key_F2},       {"c", Qt::Key_C}};
        const auto code = codes.find(key.Name);
        if (code == codes.end()) throw std::runtime_error("no such key: " + key.Name);
        Qt::KeyboardModifiers modifiers;
        if (key.Shift) modifiers |= Qt::ShiftModifier;
        if (key.Ctrl) modifiers |= Qt::ControlModifier;
        if (key.Alt) modifiers |= Qt::AltModifier;
        if (key.Logo) modifiers |= Qt::MetaModifier;
        // The window system gives Shift+Tab as a key of its own.
        const Qt::Key sent = code->second == Qt::Key_Tab && key.Shift ? Qt::Key_Backtab : code->second;
        KeyTo(Window(), sent, modifiers);
        Settle();
    }
    void Click(const std::string& name) override {
        // Item texts are tried before control names, so a text equal to a control's name means the
        // item. An item is clicked near its left edge, 6 across and 8 down, other controls in the
        // middle.
        if (const int item = RadioItem(*form_, name); item >= 0) {
            ClickAt(vcl::detail::RadioItems(*form_->RadioGroup1)[std::size_t(item)], QPoint(6, 8));
        } else {
            auto* control = dynamic_cast<vcl::TWinControl*>(&Find(*form_, name));
            if (!control) throw std::runtime_error(name + " is painted: no click of its own");
            ClickAt(W(control), W(control)->rect().center());
        }
    }
    // The points are in UpDown1's own coordinates: y 6 for up, y 26 for down.
    void Step(bool up) override { ClickAt(W(form_->UpDown1), QPoint(12, up ? 6 : 26)); }
    void Press(bool up) override {
        // Kept because Release, and Finish if the case stops early, let the button go where the
        // pointer last was.
        pointer_ = At(W(form_->UpDown1), QPoint(12, up ? 6 : 26));
        QTest::mouseMove(Window()->windowHandle(), pointer_);
        QTest::mousePress(Window()->windowHandle(), Qt::LeftButton, {}, pointer_);
        held_ = true;
    }
    void Leave(bool unheard) override {
        // x -60 lies outside the widget, to its left; a later Release happens at this point too.
        pointer_ = At(W(form_->UpDown1), QPoint(-60, 6));
        if (!unheard) return QTest::mouseMove(Window()->windowHandle(), pointer_);
        // Unheard, the window gets no mouse move: only UpDown1's widget is told, by a Leave event
        // sent straight to it.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(W(form_->UpDown1), &leave);
    }
    void Release() override {
        QTest::mouseRelease(Window()->windowHandle(), Qt::LeftButton, {}, pointer_);
        held_ = false;
    }
    // qWait goes on handling events while it waits, so timers keep firing, as a held button needs
    // if it is to repeat.
    void Wait(int ms) override { QTest::qWait(ms); }
    void SetCaption(const std::string& name, const std::string& text) override {
        // The cast is to a reference: a control that is no TLabel throws std::bad_cast, which ends
        // the case as an error.
        dynamic_cast<vcl::TLabel&>(Find(*form_, name)).SetCaption(text);
    }

    std::string Read(const std::string& name, const std::string& property) override {
        // QWidget counts the parents in, so a widget inside a hidden or disabled parent reads
        // false. A control without a widget falls through to ReadProperty, which gives the
        // control's own flag.
        if (property == "Visible" || property == "Enabled")
            if (auto* control = dynamic_cast<vcl::TWinControl*>(&Find(*form_, name))) {
                const QWidget* widget = W(control);
                return (property == "Visible" ? widget->isVisible() : widget->isEnabled()) ? "true" : "false";
            }
        return ReadProperty(*form_, name, property);
    }
    std::string Focus() override {
        const QWidget* focus = QApplication::focusWidget();
        if (!focus || focus == Window()) return "none";
        // The items are matched apart from the components, by the same index in the widgets and in
        // Items().
        const auto items = vcl::detail::RadioItems(*form_->RadioGroup1);
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == focus) return form_->RadioGroup1->Items()[i];
        for (int i = 0; i < form_->ComponentCount(); ++i)
            if (auto* control = dynamic_cast<vcl::TWinControl*>(form_->Components(i)); control && W(control) == focus)
                return NameOf(*form_, *control);
        return "a widget of no control (" + std::string(focus->metaObject()->className()) + ")";
    }
    std::string Accessible(const std::string& name, const std::string& what) override {
        QAccessibleInterface* iface = vcl::detail::AccessibleOf(Find(*form_, name));
        if (!iface) return "no accessible object";
        if (what == "name") return iface->text(QAccessible::Name).toStdString();
        if (what == "description") return iface->text(QAccessible::Description).toStdString();
        if (what == "checked") return iface->state().checked ? "yes" : "no";
        if (what == "role") {
            static const std::map<QAccessible::Role, std::string> words{
                {QAccessible::Button, "button"},          {QAccessible::SpinBox, "spin button"},
                {QAccessible::Grouping, "group"},         {QAccessible::StaticText, "text"},
                {QAccessible::EditableText, "edit"},      {QAccessible::Graphic, "graphic"},
                {QAccessible::RadioButton, "radio button"}, {QAccessible::CheckBox, "check box"}};
            const auto word = words.find(iface->role());
            // A role outside the table is given by its number, so that a mismatch still tells what
            // was met.
            return word == words.end() ? "role " + std::to_string(int(iface->role())) : word->second;
        }
        throw std::runtime_error("no such accessible property: " + what);
    }
    // Offscreen there is no accessibility bus, so the news a form announces is not heard here;
    // what a screen reader speaks after a switch is the new description of the focused control.
    std::string Told() override {
        const QWidget* focus = QApplication::focusWidget();
        // The query takes a non-const object, hence the cast. With nothing focused the text is
        // empty, which the runner reports as nothing told.
        QAccessibleInterface* iface = focus ? QAccessible::queryAccessibleInterface(const_cast<QWidget*>(focus)) : nullptr;
        return iface ? iface->text(QAccessible::Description).toStdString() : "";
    }
    std::string News() override {
        throw NotHere("offscreen there is no accessibility bus to hear news on (tests/a11y hears it on a real one)");
    }
    // A hidden window counts as closed; the form object itself lives until Finish.
    bool Closed() override { return !Window()->isVisible(); }
    std::string ErrorShown() override { return error_; }

private:
    QWidget* Window() const { return W(form_); }
    QPoint At(const QWidget* widget, QPoint at) const { return widget->mapTo(Window(), at); }
    // A click delivered through the window: whatever lies there on the screen is hit.
    void ClickAt(const QWidget* widget, QPoint at) {
        QTest::mouseClick(Window()->windowHandle(), Qt::LeftButton, {}, At(widget, at));
        Settle();
    }
    // The events that the input posted are handled.
    static void Settle() { QCoreApplication::processEvents(); }

    vcl::TApplication& application_;
    lumetra::TForm1* form_ = nullptr;
    std::string error_;
    bool held_ = false;
    QPoint pointer_;
};

}  // namespace

int main(int argc, char** argv) {
    lumetra::UseGermanLayerTexts();
    vcl::TApplication application(argc, argv);
    application.Initialize(lumetra::FontFaces());
    QtDriver driver(application);
    // Stays 1, a failure, if the loop ends before the cases have run through.
    int result = 1;
    // Fires once Run has started the event loop, so the cases run inside it; Terminate then lets
    // Run return.
    QTimer::singleShot(0, [&] {
        result = RunCases(driver, argc > 1 ? argv[1] : "cases.txt", argc > 2 ? argv[2] : "");
        application.Terminate();
    });
    application.Run();
    return result;
}
