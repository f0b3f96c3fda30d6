// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/form.h"

#include "focus_order.h"
#include "handler_call.h"
#include "vcl/application.h"
#include "vcl/backend.h"
#include "vcl/button.h"
#include "vcl/up_down.h"

#include <algorithm>
#include <functional>

namespace vcl {

namespace {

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

// The up-down that the keys + and - step, or nullptr.
TUpDown* PlusMinusTarget(const TWinControl& parent) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        if (auto* upDown = dynamic_cast<TUpDown*>(parent.Controls(i)); upDown && upDown->PlusMinusKeys()) return upDown;
        if (auto* windowed = dynamic_cast<TWinControl*>(parent.Controls(i)))
            if (TUpDown* inside = PlusMinusTarget(*windowed)) return inside;
    }
    return nullptr;
}

}  // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner) {
    Attach(backend::TheBackend().CreateWindow(backend::WindowKind::Form, *this));
    SetVisible(false);
    brush_.SetColor(Color());
    brush_.OnChange = [this] { Native().InvalidateClient({0, 0, ClientWidth(), ClientHeight()}); };
}

TForm::~TForm() {
    // A derived form's members are gone by now; its describer may read them.
    describer_ = nullptr;
    // The controls go first, while the form is still whole.
    DestroyComponents();
}

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    Native().SetTitle(caption);
}

void TForm::SetClientSize(int width, int height) { Native().SetClientSize(width, height); }

void TForm::SetIcon(const char* const* xpm, TLargerIcons larger) { Native().SetIcon(xpm, larger); }

void TForm::DoCreate() {
    detail::Invoke([this] {
        if (OnCreate) OnCreate(this);
    });
}

void TForm::Show() {
    UpdateScrollRange();
    SetVisible(true);
}

void TForm::Close() { Native().Close(); }

TWinControl* TForm::ActiveControl() const { return detail::FocusedControl(*this); }

void TForm::SelectNext(bool forward) { detail::SelectNextTabStop(*this, forward); }

bool TForm::EnterWouldClick(const TButton& button) const {
    if (auto* focused = dynamic_cast<const TButton*>(ActiveControl())) return focused == &button;
    return button.Default() && button.CanFocus();
}

void TForm::PaintBackground(TCanvas& canvas) const {
    canvas.FillRect({0, 0, ClientWidth(), ClientHeight()}, brush_.Color());
}

// The client area never shrinks below the extent of the controls; the window shows scroll bars
// instead. Controls aligned to the bottom add their height below that extent.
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
    Native().SetScrollRange(right, bottom + aligned);
}

// Left and Top are the window's place on the screen; the window shows itself at its designed
// place, or where it fits.
void TForm::VisibleChanged() { Native().SetVisible(Visible()); }

void TForm::BoundsChanged() { Native().SetGeometry(Left(), Top(), Width(), Height()); }

void TForm::ColorChanged() {
    TWinControl::ColorChanged();
    brush_.SetColor(Color());
}

bool backend::FormKey(TForm& form, const KeyPress& key) {
    const bool ctrlOrAlt = key.Ctrl || key.Alt;
    const bool modified = key.Shift || ctrlOrAlt;
    // A field that takes typed text keeps the characters it is typed: a letter or + and -
    // without Ctrl and Alt is its input, not an accelerator or a step of the count.
    const TWinControl* focused = form.ActiveControl();
    if (focused && focused->TakesTypedText() && !ctrlOrAlt &&
        (key.Code == Key::Plus || key.Code == Key::Minus || key.AcceleratorLetter()))
        return false;
    // The first button that match accepts is clicked, if it can take the focus.
    const auto clickFirst = [&form](const std::function<bool(TButton&)>& match) {
        if (TButton* button = VisitButtons(form, match); button && button->CanFocus()) button->Click();
    };
    // A key that moves the focus shows the focus mark from now on, also where the focus stays (an
    // arrow key in a container of one).
    switch (key.Code) {
    case Key::Tab:
    case Key::Backtab:
        if (ctrlOrAlt) return false;
        form.Native().MarkFocus();
        form.SelectNext(key.Code == Key::Tab && !key.Shift);
        return true;
    case Key::Right:
    case Key::Down:
    case Key::Left:
    case Key::Up:
        if (!key.Alt) {
            form.Native().MarkFocus();
            detail::SelectNextInContainer(form, key.Code == Key::Right || key.Code == Key::Down);
        }
        return true;  // with Alt: nothing (and no stepping of the toolkit's own either)
    case Key::Return:
    case Key::Enter:
        if (modified) return true;
        if (auto* button = dynamic_cast<TButton*>(form.ActiveControl())) {
            button->Click();
            return true;
        }
        clickFirst(&TButton::Default);
        return true;
    case Key::Escape:
        if (modified) return true;
        clickFirst(&TButton::Cancel);
        return true;
    case Key::F4:
        if (!key.Alt || key.Shift || key.Ctrl) return false;
        form.Close();
        return true;
    case Key::Plus:
    case Key::Minus: {
        // Each press steps once, a held key's repeats too, as a held arrow does.
        TUpDown* upDown = PlusMinusTarget(form);
        if (ctrlOrAlt || !upDown || !upDown->CanFocus()) return false;
        upDown->Step(key.Code == Key::Plus ? TUDBtnType::btNext : TUDBtnType::btPrev);
        return true;
    }
    default:
        break;
    }
    if (const char letter = key.AcceleratorLetter()) {
        TButton* button = VisitButtons(form, [letter](TButton& b) { return b.Accelerator() == letter; });
        if (!button) return false;
        if (button->CanFocus()) button->Click();
        return true;
    }
    return false;
}

// Closing the main form ends the program.
void backend::FormClosed(TForm& form) {
    if (Application && Application->MainForm() == &form) Application->Terminate();
}

void backend::FocusMoved(const TForm* oldForm, const TWinControl* old, const TForm* newForm, const TWinControl* now) {
    // The buttons losing and taking the focus repaint themselves. Besides them, only a default
    // button's frame can change, and only when the focus leaves or reaches the push buttons.
    if ((dynamic_cast<const TButton*>(old) != nullptr) == (dynamic_cast<const TButton*>(now) != nullptr)) return;
    for (const TForm* form : {oldForm, newForm == oldForm ? nullptr : newForm}) {
        if (!form) continue;
        VisitButtons(*form, [](TButton& button) {
            if (button.Default()) button.Native().Invalidate();
            return false;
        });
    }
}

}  // namespace vcl
