// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/form.h"

#include "focus_order.h"
#include "font_registry.h"
#include "handler_call.h"
#include "step_news.h"
#include "vcl/backend.h"

#include <algorithm>
#include <vector>

namespace vcl {

namespace {

// The first windowed control inside parent, in creation order and depth first, that answers
// the dialog key, or nullptr.
TWinControl* Answering(const TWinControl& parent, TWinControl::TDialogKey key, char letter = 0) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        auto* child = dynamic_cast<TWinControl*>(parent.Controls(i));
        if (!child) continue;
        if (child->AnswersDialogKey(key, letter)) return child;
        if (TWinControl* inside = Answering(*child, key, letter)) return inside;
    }
    return nullptr;
}

// Repaints every control inside parent that answers the dialog key.
void Repaint(const TWinControl& parent, TWinControl::TDialogKey key) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        auto* child = dynamic_cast<TWinControl*>(parent.Controls(i));
        if (!child) continue;
        if (child->AnswersDialogKey(key)) child->Native().Invalidate();
        Repaint(*child, key);
    }
}

// Whether Enter acts on the control itself while it has the focus (a push button).
bool TakesEnter(const TWinControl* control) {
    return control && control->AnswersDialogKey(TWinControl::TDialogKey::Enter);
}

}  // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner) {
    Attach(backend::TheBackend().CreateWindow(backend::WindowKind::Form, *this));
    SetVisible(false);
    brush_.SetColor(Color());
    brush_.OnChange = [this] { Native().InvalidateClient(FaceRect()); };
}

TForm::~TForm() {
    // A derived form's members are gone by now; its describer may read them.
    describer_ = nullptr;
    narration_ = {};
    detail::ForgetStepNews(*this);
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

std::vector<TWinControl::TAccessibleAction> TForm::AccessibleActions() const {
    if (!narration_.State) return {};
    return {TAccessibleAction::SayState};
}

void TForm::DoAccessibleAction(TAccessibleAction action) {
    if (action == TAccessibleAction::SayState && narration_.State) detail::AnnounceAfterSteps(*this, narration_.State());
}

bool TForm::EnterWouldClick(const TWinControl& control) const {
    if (const TWinControl* focused = ActiveControl(); TakesEnter(focused)) return focused == &control;
    return control.AnswersDialogKey(TDialogKey::DefaultEnter) && control.CanFocus();
}

void TForm::PaintBackground(TCanvas& canvas) const { canvas.FillRect(FaceRect(), brush_.Color()); }

TRect TForm::FaceRect() const {
    return {0, 0, std::max(ClientWidth(), rangeWidth_), std::max(ClientHeight(), rangeHeight_)};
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
    rangeWidth_ = right;
    rangeHeight_ = bottom + aligned;
    Native().SetScrollRange(rangeWidth_, rangeHeight_);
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
    using enum TWinControl::TDialogKey;
    // The first control that answers the key acts, if it can take input.
    const auto first = [&form](TWinControl::TDialogKey dialogKey) {
        if (TWinControl* control = Answering(form, dialogKey); control && control->CanFocus()) control->DialogKey(dialogKey);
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
        if (TWinControl* focused = form.ActiveControl(); TakesEnter(focused)) {
            focused->DialogKey(Enter);
            return true;
        }
        first(DefaultEnter);
        return true;
    case Key::Escape:
        if (modified) return true;
        first(Escape);
        return true;
    case Key::F4:
        if (!key.Alt || key.Shift || key.Ctrl) return false;
        form.Close();
        return true;
    case Key::F2:
        // Says the state and changes nothing: no control, no focus.
        if (modified || key.Meta || !form.AccessibleNarration().State) return false;
        form.DoAccessibleAction(TWinControl::TAccessibleAction::SayState);
        return true;
    case Key::Plus:
    case Key::Minus: {
        // Each press steps once, a held key's repeats too, as a held arrow does.
        const auto step = key.Code == Key::Plus ? Plus : Minus;
        TWinControl* stepped = Answering(form, step);
        if (ctrlOrAlt || !stepped || !stepped->CanFocus()) return false;
        stepped->DialogKey(step);
        return true;
    }
    default:
        break;
    }
    if (const char letter = key.AcceleratorLetter()) {
        TWinControl* control = Answering(form, Accelerator, letter);
        if (!control) return false;
        if (control->CanFocus()) control->DialogKey(Accelerator);
        return true;
    }
    return false;
}

void backend::FocusMoved(const TForm* oldForm, const TWinControl* old, const TForm* newForm, const TWinControl* now) {
    // The Enter frame goes with the focus from button to button (a toolkit may repaint a button
    // as it takes or loses the focus, but not every backend does). Besides them, only a default
    // button's frame can change, and only when the focus leaves or reaches the push buttons.
    for (const TWinControl* button : {old, now})
        if (TakesEnter(button)) button->Native().Invalidate();
    if (TakesEnter(old) == TakesEnter(now)) return;
    for (const TForm* form : {oldForm, newForm == oldForm ? nullptr : newForm})
        if (form) Repaint(*form, TWinControl::TDialogKey::DefaultEnter);
}

void backend::DensityChanged(TForm& form) {
    detail::ReloadFonts();
    detail::Invoke([&form] {
        if (form.OnDensityChanged) form.OnDensityChanged(&form);
    });
    // A control whose description stayed the same has a font made anew behind it all the same.
    std::vector<TControl*> pending{&form};
    while (!pending.empty()) {
        TControl* control = pending.back();
        pending.pop_back();
        control->FontChanged();
        if (const auto* windowed = dynamic_cast<const TWinControl*>(control))
            for (int i = 0; i < windowed->ControlCount(); ++i) pending.push_back(windowed->Controls(i));
    }
    form.UpdateScrollRange();
}

TRect backend::FitOnScreen(const TRect& designed, const TRect& area) {
    const bool fits = designed.Left >= area.Left && designed.Top >= area.Top && designed.Right <= area.Right &&
                      designed.Bottom <= area.Bottom;
    if (fits) return designed;
    const int width = std::min(designed.Width(), area.Width());
    const int height = std::min(designed.Height(), area.Height());
    const int left = std::clamp(designed.Left, area.Left, area.Right - width);
    const int top = std::clamp(designed.Top, area.Top, area.Bottom - height);
    return {left, top, left + width, top + height};
}

int backend::BottomStrip(const TWinControl& form) {
    int height = 0;
    for (int i = 0; i < form.ControlCount(); ++i)
        if (const TControl* child = form.Controls(i); child->Visible() && child->Align() == TAlign::alBottom)
            height += child->Height();
    return height;
}

}  // namespace vcl
