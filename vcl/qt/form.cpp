// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/form.h"

#include "vcl/application.h"
#include "vcl/button.h"
#include "focus_mark.h"
#include "form_keys.h"
#include "handler_call.h"
#include "qt_values.h"
#include "vcl/radio_group.h"
#include "radio_items.h"
#include "vcl/up_down.h"
#include "widget_host.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace vcl {

namespace {

// The top-level window: a scroll area over the form's client area.
class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm& form) : form_(&form) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        scrollArea_ = new QScrollArea;
        scrollArea_->setFrameShape(QFrame::NoFrame);
        scrollArea_->setWidgetResizable(true);
        // A click that reaches no control that takes the focus (a disabled button, the up-down,
        // a panel) leaves the focus where it is, rather than handing it to the scroll area.
        scrollArea_->setFocusPolicy(Qt::TabFocus);
        layout->addWidget(scrollArea_);
        setFocusPolicy(Qt::NoFocus);
        // Mouse presses go straight to the widget under the pointer; the window sees them here.
        qApp->installEventFilter(this);
    }
    QScrollArea* ScrollArea() const { return scrollArea_; }

    // Qt's own record that the keyboard moved the focus in this window; the style draws its
    // focus looks from it too, so it is the one place the state is kept.
    bool FocusMarked() const { return testAttribute(Qt::WA_KeyboardFocusChange); }
    void SetFocusMarked(bool marked) {
        if (marked == FocusMarked()) return;
        setAttribute(Qt::WA_KeyboardFocusChange, marked);
        if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == this) focus->update();
    }

protected:
    // A mouse press anywhere in the window puts the focus mark away until a key moves the focus
    // again, as a browser shows focus only where it came from the keyboard: the pointer's user
    // sees where the click went, and the window then looks as it does for someone who only
    // ever used the mouse, whatever keys came before (without this, Qt would keep its record
    // and the style would frame a clicked position button in blue). This holds also for a press
    // that leaves the focus where it is (on the focused button itself, a panel, a disabled
    // control): one rule, and the next Tab or arrow key shows the mark again.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == this)
                SetFocusMarked(false);
        return false;
    }
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        if (Application && Application->MainForm() == form_) Application->Terminate();
    }

private:
    TForm* form_;
    QScrollArea* scrollArea_;
};

// Visits the buttons inside parent in creation order, depth first, until visit returns true;
// returns that button, or nullptr.
TButton* VisitButtons(const TWinControl& parent, const std::function<bool(TButton&)>& visit) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        auto* child = dynamic_cast<TWinControl*>(parent.Controls(i));
        if (!child) continue;
        if (auto* button = dynamic_cast<TButton*>(child); button && visit(*button)) return button;
        if (TButton* found = VisitButtons(*child, visit)) return found;
    }
    return nullptr;
}

bool IsPushButton(const QWidget* widget) {
    return dynamic_cast<const TButton*>(detail::WidgetHost::ControlOf(widget)) != nullptr;
}

// The up-down that the keys + and - step, or nullptr.
TUpDown* PlusMinusTarget(const TWinControl& parent) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        if (auto* upDown = dynamic_cast<TUpDown*>(parent.Controls(i)); upDown && upDown->PlusMinusKeys()) return upDown;
        if (auto* windowed = dynamic_cast<TWinControl*>(parent.Controls(i)))
            if (TUpDown* inside = PlusMinusTarget(*windowed)) return inside;
    }
    return nullptr;
}

QWidget* CheckedItem(const TRadioGroup& group) {
    for (QRadioButton* item : detail::RadioItems(group))
        if (item->isChecked()) return item;
    return nullptr;
}

// A place in the window's tab order; only a tab stop that can take the focus is a stop.
struct TabPlace {
    QWidget* widget;
    bool stop;
};

// The window's tab order, depth first: each windowed control, then its children (a radio
// group's items follow it, and only the selected one is a stop). Controls that are no tab stop,
// such as static texts, keep their place, so Tab can go on from one of them.
void CollectTabOrder(const TWinControl& parent, std::vector<TabPlace>& out) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        auto* child = dynamic_cast<TWinControl*>(parent.Controls(i));
        if (!child) continue;
        const bool reachable = child->CanFocus();
        out.push_back({detail::HostOf(*child).Widget(), reachable && child->TabStop()});
        if (auto* group = dynamic_cast<TRadioGroup*>(child)) {
            for (QRadioButton* item : detail::RadioItems(*group)) out.push_back({item, reachable && item->isChecked()});
            continue;
        }
        CollectTabOrder(*child, out);
    }
}

// The entry after (or before) current, round in a circle; nullptr when current is not there.
QWidget* Neighbour(const std::vector<QWidget*>& ring, QWidget* current, bool forward) {
    const auto at = std::ranges::find(ring, current);
    if (at == ring.end()) return nullptr;
    const std::ptrdiff_t count = std::ssize(ring);
    return ring[std::size_t(((at - ring.begin()) + (forward ? 1 : -1) + count) % count)];
}

// A key that moves the focus shows the focus mark from now on, also where the focus stays (an
// arrow key in a container of one).
void MarkFocus(const TForm& form) {
    if (auto* window = dynamic_cast<FormWindow*>(detail::HostOf(form).Widget())) window->SetFocusMarked(true);
}

// Moves the focus by key. On a screen smaller than the window the view follows it, so that the
// control with the focus is in sight.
void Focus(QWidget* widget, Qt::FocusReason reason) {
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) radio->setChecked(true);
    widget->setFocus(reason);
    if (auto* window = dynamic_cast<FormWindow*>(widget->window())) window->ScrollArea()->ensureWidgetVisible(widget);
}

// The arrow keys: the next or previous control of the focused one's container that can take the
// focus, tab stop or not, round in a circle; inside a radio group, the next or previous item.
void SelectNextInContainer(bool forward) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return;
    std::vector<QWidget*> candidates;
    const auto* group = qobject_cast<QRadioButton*>(focus)
                            ? dynamic_cast<const TRadioGroup*>(detail::WidgetHost::ControlOf(focus->parentWidget()))
                            : nullptr;
    if (group) {
        for (QRadioButton* item : detail::RadioItems(*group))
            if (item->isEnabled()) candidates.push_back(item);
    } else {
        const TWinControl* current = detail::WidgetHost::ControlOf(focus);
        const TWinControl* container = current ? current->Parent() : nullptr;
        if (!container) return;
        for (int i = 0; i < container->ControlCount(); ++i) {
            auto* child = dynamic_cast<TWinControl*>(container->Controls(i));
            if (!child || !child->AcceptsFocus() || !child->CanFocus()) continue;
            if (auto* group = dynamic_cast<TRadioGroup*>(child)) {
                QWidget* item = CheckedItem(*group);
                candidates.push_back(item ? item : detail::HostOf(*child).Widget());
            } else {
                candidates.push_back(detail::HostOf(*child).Widget());
            }
        }
    }
    QWidget* next = Neighbour(candidates, focus, forward);
    if (next && next != focus) Focus(next, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// The window's outer rectangle on the screen: the designed one when it fits the available area
// of the screen it lies on, else moved and shrunk to fit that area, so that every control stays
// reachable through the scroll bars.
QRect PlaceOnScreen(const QRect& designed) {
    const QScreen* screen = QGuiApplication::screenAt(designed.topLeft());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return designed;
    const QRect area = screen->availableGeometry();
    if (area.contains(designed)) return designed;
    const int width = std::min(designed.width(), area.width());
    const int height = std::min(designed.height(), area.height());
    const int left = std::clamp(designed.left(), area.left(), area.left() + area.width() - width);
    const int top = std::clamp(designed.top(), area.top(), area.top() + area.height() - height);
    return {left, top, width, height};
}

}  // namespace

namespace detail {

TForm* FormOf(const QWidget* widget) {
    return widget ? dynamic_cast<TForm*>(WidgetHost::ControlOf(widget->window())) : nullptr;
}

bool ShowsFocusMark(const QWidget& widget) {
    const auto* window = dynamic_cast<const FormWindow*>(widget.window());
    return window && window->FocusMarked() && widget.hasFocus();
}

char AcceleratorLetter(const QKeyEvent& event) {
    const int key = event.key();
    if (key < Qt::Key_A || key > Qt::Key_Z) return 0;
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return 0;
    return char('a' + (key - Qt::Key_A));
}

bool HandleFormKey(TForm& form, const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int key = event.key();
    // A field that takes typed text keeps the characters it is typed: a letter or + and -
    // without Alt is its input, not an accelerator or a step of the count.
    const TWinControl* focused = form.ActiveControl();
    if (focused && focused->TakesTypedText() && !(mods & (Qt::ControlModifier | Qt::AltModifier)) &&
        (key == Qt::Key_Plus || key == Qt::Key_Minus || AcceleratorLetter(event)))
        return false;
    // The first button that match accepts is clicked, if it can take the focus.
    const auto clickFirst = [&form](const std::function<bool(TButton&)>& match) {
        if (TButton* button = VisitButtons(form, match); button && button->CanFocus()) button->Click();
    };

    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (mods & (Qt::ControlModifier | Qt::AltModifier)) return false;
        MarkFocus(form);
        form.SelectNext(key == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (!(mods & Qt::AltModifier)) {
            MarkFocus(form);
            SelectNextInContainer(key == Qt::Key_Right || key == Qt::Key_Down);
        }
        return true;  // with Alt: nothing (and no native radio-button stepping either)
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (mods) return true;
        if (auto* focused = dynamic_cast<TButton*>(form.ActiveControl())) {
            focused->Click();
            return true;
        }
        clickFirst(&TButton::Default);
        return true;
    }
    case Qt::Key_Escape: {
        if (mods) return true;
        clickFirst(&TButton::Cancel);
        return true;
    }
    case Qt::Key_F4:
        if (mods != Qt::AltModifier) return false;
        form.Close();
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Minus: {
        // Each press steps once, a held key's repeats too, as a held arrow does.
        TUpDown* upDown = PlusMinusTarget(form);
        if ((mods & (Qt::ControlModifier | Qt::AltModifier)) || !upDown || !upDown->CanFocus()) return false;
        upDown->Step(key == Qt::Key_Plus ? TUDBtnType::btNext : TUDBtnType::btPrev);
        return true;
    }
    default:
        break;
    }
    if (const char letter = AcceleratorLetter(event)) {
        TButton* button = VisitButtons(form, [letter](TButton& b) { return b.Accelerator() == letter; });
        if (!button) return false;
        if (button->CanFocus()) button->Click();
        return true;
    }
    return false;
}

void RepaintEnterFrames(QWidget* old, QWidget* now) {
    // The buttons losing and taking the focus repaint themselves. Besides them, only a default
    // button's frame can change, and only when the focus leaves or reaches the push buttons.
    if (IsPushButton(old) == IsPushButton(now)) return;
    TForm* const oldForm = FormOf(old);
    TForm* const newForm = FormOf(now);
    for (TForm* form : {oldForm, newForm == oldForm ? nullptr : newForm}) {
        if (!form) continue;
        VisitButtons(*form, [](TButton& button) {
            if (button.Default()) detail::HostOf(button).Widget()->update();
            return false;
        });
    }
}

}  // namespace detail

TForm::TForm(TComponent* owner) : TWinControl(owner) {
    auto* window = new FormWindow(*this);
    auto* client = new detail::ContainerWidget(*this);
    client->setFocusPolicy(Qt::NoFocus);
    window->ScrollArea()->setWidget(client);
    Attach(std::make_unique<detail::WidgetHost>(*this, window, client));
    SetVisible(false);
    brush_.SetColor(Color());
    brush_.OnChange = [this] { detail::HostOf(*this).Client()->update(); };
}

TForm::~TForm() {
    // A derived form's members are gone by now; its describer may read them.
    describer_ = nullptr;
    // The controls go first, while the form is still whole.
    DestroyComponents();
}

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    detail::HostOf(*this).Widget()->setWindowTitle(detail::ToQString(caption));
}

void TForm::SetClientSize(int width, int height) { detail::HostOf(*this).Widget()->resize(width, height); }

void TForm::SetIcon(const char* const* xpm, TLargerIcons larger) {
    detail::HostOf(*this).Widget()->setWindowIcon(detail::ToQIcon(xpm, larger));
}

void TForm::Show() {
    UpdateScrollRange();
    SetVisible(true);
}

void TForm::Close() { detail::HostOf(*this).Widget()->close(); }

void TForm::DoCreate() {
    detail::Invoke([this] {
        if (OnCreate) OnCreate(this);
    });
}

TWinControl* TForm::ActiveControl() const {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != detail::HostOf(*this).Widget()) return nullptr;
    for (QWidget* w = focus; w && w != detail::HostOf(*this).Widget(); w = w->parentWidget())
        if (TWinControl* control = detail::WidgetHost::ControlOf(w)) return control == this ? nullptr : control;
    return nullptr;
}

void TForm::SelectNext(bool forward) {
    std::vector<TabPlace> order;
    CollectTabOrder(*this, order);
    const std::ptrdiff_t count = std::ssize(order);
    // From the focused control's place (a widget inside a control stands at the control's), or
    // from just before the first place (after the last, going back) when none has the focus.
    std::ptrdiff_t from = forward ? -1 : count;
    for (QWidget* w = QApplication::focusWidget(); w && w != detail::HostOf(*this).Widget(); w = w->parentWidget()) {
        const auto at = std::ranges::find(order, w, &TabPlace::widget);
        if (at == order.end()) continue;
        from = at - order.begin();
        break;
    }
    const std::ptrdiff_t step = forward ? 1 : -1;
    for (std::ptrdiff_t i = 1; i <= count; ++i) {
        const TabPlace& place = order[std::size_t(((from + i * step) % count + count) % count)];
        if (!place.stop) continue;
        Focus(place.widget, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
}

bool TForm::EnterWouldClick(const TButton& button) const {
    if (auto* focused = dynamic_cast<const TButton*>(ActiveControl())) return focused == &button;
    return button.Default() && button.CanFocus();
}

void TForm::PaintBackground(TCanvas& canvas) const {
    canvas.FillRect({0, 0, ClientWidth(), ClientHeight()}, brush_.Color());
}

// The client area never shrinks below the extent of the controls; the scroll area shows
// scroll bars instead. Controls aligned to the bottom add their height below that extent.
void TForm::UpdateScrollRange() {
    int right = 0, bottom = 0, aligned = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* child = Controls(i);
        if (!child->Visible()) continue;
        if (child->Align() == TAlign::alBottom) {
            aligned += child->Height();
            continue;
        }
        right = std::max(right, child->Left() + child->Width());
        bottom = std::max(bottom, child->Top() + child->Height());
    }
    detail::HostOf(*this).Client()->setMinimumSize(right, bottom + aligned);
}

void TForm::VisibleChanged() {
    QWidget* window = detail::HostOf(*this).Widget();
    if (!Visible()) {
        window->hide();
        return;
    }
    // The frame and title bar take the difference between the outer and the client size.
    const QRect designed(Left(), Top(), Width(), Height());
    const QRect placed = PlaceOnScreen(designed);
    if (placed != designed)
        window->resize(window->width() - (designed.width() - placed.width()),
                       window->height() - (designed.height() - placed.height()));
    window->move(placed.topLeft());
    window->showNormal();
    window->activateWindow();
}

void TForm::BoundsChanged() { detail::HostOf(*this).Widget()->move(Left(), Top()); }

void TForm::ColorChanged() {
    TWinControl::ColorChanged();
    brush_.SetColor(Color());
}

}  // namespace vcl
