/*
 * Runs a form as a Qt top-level window: the outer widget takes the title, icon, position and
 * closing, while the controls' area is a client widget inside a scroll area. Keys arrive through
 * HandleFormKey, which turns them into focus moves, button clicks, up-down steps or a close. A
 * focus move gathers candidate widgets from the control tree and picks a neighbour in that ring.
 * The tree and Qt's focus widget are read afresh for each key, so no list of buttons or tab stops
 * has to be kept up to date.
 */
#include "vcl/form.h"

#include "vcl/application.h"
#include "vcl/button.h"
#include "vcl/form_keys.h"
#include "vcl/handler_call.h"
#include "vcl/qt_values.h"
#include "vcl/radio_group.h"
#include "vcl/radio_items.h"
#include "vcl/up_down.h"
#include "vcl/widget_host.h"

#include <QKeyEvent>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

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
        // The client fills the viewport, and scroll bars appear once the minimum size set by
        // UpdateScrollRange no longer fits.
        scrollArea_->setWidgetResizable(true);
        // A click that reaches no control that takes the focus (a disabled button, the up-down,
        // a panel) leaves the focus where it is, rather than handing it to the scroll area.
        scrollArea_->setFocusPolicy(Qt::TabFocus);
        layout->addWidget(scrollArea_);
        setFocusPolicy(Qt::NoFocus);
    }
    QScrollArea* ScrollArea() const { return scrollArea_; }

protected:
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        // Closing the main form ends the program; any other form just has its window closed, and
        // the form object is not freed here.
        if (Application && Application->MainForm() == form_) Application->Terminate();
    }

private:
    TForm* form_;
    QScrollArea* scrollArea_;
};

// Every button on the form, in creation order.
void CollectButtons(const TWinControl& parent, std::vector<TButton*>& out) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        // The order matters: HandleFormKey takes the first match when several buttons are default
        // or share a letter.
        if (auto* button = dynamic_cast<TButton*>(parent.Controls(i))) out.push_back(button);
        if (auto* windowed = dynamic_cast<TWinControl*>(parent.Controls(i))) CollectButtons(*windowed, out);
    }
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
    for (QWidget* item : detail::RadioItems(group))
        if (static_cast<QRadioButton*>(item)->isChecked()) return item;
    return nullptr;
}

// The tab stops the Tab key reaches, depth first: each container, then its children.
void CollectTabStops(const TWinControl& parent, std::vector<QWidget*>& out) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        auto* child = dynamic_cast<TWinControl*>(parent.Controls(i));
        // A container that cannot take the focus is passed over together with everything inside
        // it.
        if (!child || !child->CanFocus()) continue;
        if (auto* group = dynamic_cast<TRadioGroup*>(child)) {
            // A radio group counts as one stop, its checked item; with nothing checked it adds no
            // stop.
            if (QWidget* item = CheckedItem(*group)) out.push_back(item);
            continue;
        }
        if (child->TabStop()) out.push_back(child->Host().Widget());
        CollectTabStops(*child, out);
    }
}

// The entry after (or before) current, round in a circle; nullptr when current is not there.
QWidget* Neighbour(const std::vector<QWidget*>& ring, QWidget* current, bool forward) {
    const auto at = std::ranges::find(ring, current);
    if (at == ring.end()) return nullptr;
    const std::ptrdiff_t count = std::ssize(ring);
    // Adding count keeps the remainder from going negative: back from entry 0 of 3 is (0 - 1 + 3)
    // % 3 = 2. A ring of one gives current itself.
    return ring[std::size_t(((at - ring.begin()) + (forward ? 1 : -1) + count) % count)];
}

void Focus(QWidget* widget, Qt::FocusReason reason) {
    // Checking the item as it takes the focus makes the arrow keys move a radio group's selection
    // along with the focus.
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) radio->setChecked(true);
    widget->setFocus(reason);
}

// The arrow keys: the next or previous control of the focused one's container that can take the
// focus, tab stop or not, round in a circle; inside a radio group, the next or previous item.
void SelectNextInContainer(bool forward) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return;
    std::vector<QWidget*> candidates;
    if (qobject_cast<QRadioButton*>(focus)) {
        // The cast relies on a radio button's parent widget belonging to a TRadioGroup.
        for (QWidget* item : detail::RadioItems(*static_cast<TRadioGroup*>(detail::WidgetHost::ControlOf(focus->parentWidget()))))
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
                // With nothing checked the group's own widget stands in, so the arrows can still
                // reach a group that Tab passes by.
                candidates.push_back(item ? item : child->Host().Widget());
            } else {
                candidates.push_back(child->Host().Widget());
            }
        }
    }
    QWidget* next = Neighbour(candidates, focus, forward);
    if (next && next != focus) Focus(next, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

}  // namespace

namespace detail {

// The result is also nullptr when the top-level window belongs to a control that is not a form.
TForm* FormOf(const QWidget* widget) {
    return widget ? dynamic_cast<TForm*>(WidgetHost::ControlOf(widget->window())) : nullptr;
}

// True means the key is used up, even if it had no effect, such as Enter without a default button.
// False leaves it to the caller.
bool HandleFormKey(TForm& form, const QKeyEvent& event) {
    // The mask drops the keypad flag, which would otherwise make the keypad's Enter look like a
    // modified key below.
    const Qt::KeyboardModifiers mods = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int key = event.key();
    const auto clickIfReachable = [](TButton* button) {
        // A button that cannot take the focus is not clicked, yet the callers still report the key
        // as handled.
        if (button && button->CanFocus()) button->Click();
    };
    std::vector<TButton*> buttons;
    CollectButtons(form, buttons);

    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (mods & (Qt::ControlModifier | Qt::AltModifier)) return false;
        // Qt usually reports Shift+Tab as Key_Backtab, but Key_Tab with Shift goes backwards as
        // well.
        form.SelectNext(key == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (!(mods & Qt::AltModifier)) SelectNextInContainer(key == Qt::Key_Right || key == Qt::Key_Down);
        return true;  // with Alt: nothing (and no native radio-button stepping either)
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (mods) return true;
        // A focused button takes Enter ahead of the default one.
        if (auto* focused = dynamic_cast<TButton*>(form.ActiveControl())) {
            focused->Click();
            return true;
        }
        const auto byDefault = std::ranges::find_if(buttons, &TButton::Default);
        clickIfReachable(byDefault == buttons.end() ? nullptr : *byDefault);
        return true;
    }
    case Qt::Key_Escape: {
        if (mods) return true;
        const auto byCancel = std::ranges::find_if(buttons, &TButton::Cancel);
        clickIfReachable(byCancel == buttons.end() ? nullptr : *byCancel);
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
        // Shift is let through, since many keyboard layouts need it to type a plus sign.
        if ((mods & (Qt::ControlModifier | Qt::AltModifier)) || !upDown || !upDown->CanFocus()) return false;
        upDown->Step(key == Qt::Key_Plus ? TUDBtnType::btNext : TUDBtnType::btPrev);
        return true;
    }
    default:
        break;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z && !(mods & Qt::ControlModifier)) {
        // Key_C gives 'c', so Accelerator() has to return a small letter to match. Shift and Alt
        // make no difference.
        const char letter = char('a' + (key - Qt::Key_A));
        const auto match = std::ranges::find_if(buttons, [&](const TButton* b) { return b->Accelerator() == letter; });
        if (match == buttons.end()) return false;
        clickIfReachable(*match);
        return true;
    }
    return false;
}

}  // namespace detail

TForm::TForm(TComponent* owner) : TWinControl(owner) {
    auto* window = new FormWindow(*this);
    auto* client = new detail::ContainerWidget(*this);
    client->setFocusPolicy(Qt::NoFocus);
    window->ScrollArea()->setWidget(client);
    // The host gets both widgets: window for the frame and client for the contents. It must be
    // attached before SetVisible, as VisibleChanged works through Host().
    Attach(std::make_unique<detail::WidgetHost>(*this, window, client));
    SetVisible(false);
    brush_.SetColor(Color());
    // Set after the first colour, so that assignment does not reach this handler; later brush
    // changes repaint the client area.
    brush_.OnChange = [this] { Host().Client()->update(); };
}

TForm::~TForm() {
    // The controls go first, while the form is still whole.
    DestroyComponents();
}

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    Host().Widget()->setWindowTitle(detail::ToQString(caption));
}

// The layout has no margins and the scroll area no frame, so the window's size is also the
// client's while no scroll bars show.
void TForm::SetClientSize(int width, int height) { Host().Widget()->resize(width, height); }

void TForm::SetIcon(const char* const* xpm) { Host().Widget()->setWindowIcon(QIcon(QPixmap(xpm))); }

void TForm::Show() {
    // Measured before the window appears, so it opens with the right scroll range.
    UpdateScrollRange();
    SetVisible(true);
}

// This passes through closeEvent, so closing from code also ends the program when this is the main
// form.
void TForm::Close() { Host().Widget()->close(); }

void TForm::DoCreate() {
    detail::Invoke([this] {
        if (OnCreate) OnCreate(this);
    });
}

TWinControl* TForm::ActiveControl() const {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != Host().Widget()) return nullptr;
    // Climbs from the focused widget to the nearest one with a control, so a widget nested inside
    // a control counts as that control. The form itself is never reported as active.
    for (QWidget* w = focus; w && w != Host().Widget(); w = w->parentWidget())
        if (TWinControl* control = detail::WidgetHost::ControlOf(w)) return control == this ? nullptr : control;
    return nullptr;
}

void TForm::SelectNext(bool forward) {
    std::vector<QWidget*> stops;
    CollectTabStops(*this, stops);
    if (stops.empty()) return;
    QWidget* next = Neighbour(stops, QApplication::focusWidget(), forward);
    // When the focus is on no tab stop, Tab starts at the first one and Shift+Tab at the last.
    if (!next) next = forward ? stops.front() : stops.back();
    Focus(next, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// Predicts the Enter branch of HandleFormKey, so a change to the order there has to be made here
// too.
bool TForm::EnterWouldClick(const TButton& button) const {
    if (auto* focused = dynamic_cast<const TButton*>(ActiveControl())) return focused == &button;
    return button.Default() && button.CanFocus();
}

void TForm::PaintBackground(TCanvas& canvas) const {
    // Painted with the brush, not Color(): the brush can be given another colour until the next
    // ColorChanged.
    canvas.FillRect({0, 0, ClientWidth(), ClientHeight()}, brush_.Color());
}

// The client area never shrinks below the extent of the controls; the scroll area shows
// scroll bars instead. Controls aligned to the bottom add their height below that extent.
void TForm::UpdateScrollRange() {
    int right = 0, bottom = 0, aligned = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* child = Controls(i);
        // Hidden controls take no room in the scroll range.
        if (!child->Visible()) continue;
        if (child->Align() == TAlign::alBottom) {
            aligned += child->Height();
            continue;
        }
        right = std::max(right, child->Left() + child->Width());
        bottom = std::max(bottom, child->Top() + child->Height());
    }
    // A control at 10, 20 sized 100 by 30 above a bottom bar of 19 gives a minimum of 110 by 69.
    Host().Client()->setMinimumSize(right, bottom + aligned);
}

void TForm::VisibleChanged() {
    QWidget* window = Host().Widget();
    if (!Visible()) {
        window->hide();
        return;
    }
    window->move(Left(), Top());
    // showNormal also brings back a minimised or maximised window, which a plain show would not.
    window->showNormal();
    window->activateWindow();
}

// Only the position is passed on; the window's size is set through SetClientSize.
void TForm::BoundsChanged() { Host().Widget()->move(Left(), Top()); }

void TForm::ColorChanged() {
    TWinControl::ColorChanged();
    // The brush follows the form's colour, and its OnChange repaints the client area if the colour
    // differs.
    brush_.SetColor(Color());
}

}  // namespace vcl
