// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/button.h"

#include "handler_call.h"
#include "vcl/backend.h"
#include "vcl/form.h"

#include <cctype>

namespace vcl {

TButton::TButton(TComponent* owner) : TWinControl(owner) {
    // The window has to be attached first: SetBounds invalidates the control, which goes through
    // the native window.
    Attach(backend::TheBackend().CreateWindow(backend::WindowKind::PushButton, *this));
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
}

void TButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    Native().SetCaption(caption);
}

// The frame that marks the button Enter would click follows Default.
void TButton::SetDefault(bool value) {
    default_ = value;
    Invalidate();
}

bool TButton::ShowsEnterFrame() const {
    const TForm* form = ParentForm();
    return HasGlyph() && form && form->EnterWouldClick(*this);
}

// An "&" is dropped and the character after it kept, so "&Save && Exit" reads "Save & Exit"; an
// "&" at the very end stays.
std::string TButton::AccessibleCaption() const {
    std::string shown;
    for (std::size_t i = 0; i < caption_.size(); ++i) {
        if (caption_[i] == '&' && i + 1 < caption_.size()) ++i;  // "&&" shows one ampersand
        shown += caption_[i];
    }
    return shown;
}

char TButton::Accelerator() const {
    for (std::size_t i = 0; i + 1 < caption_.size(); ++i) {
        if (caption_[i] != '&') continue;
        // The first marked character counts, in lower case: "A&&B &Close" gives 'c'. Without the
        // cast, a byte above 127 could reach tolower as a negative value, which is undefined.
        if (caption_[i + 1] != '&') return char(std::tolower(static_cast<unsigned char>(caption_[i + 1])));
        ++i;  // "&&" is a literal ampersand
    }
    return 0;
}

// The modal result is stored before OnClick runs, so the handler already sees it.
bool TButton::AnswersDialogKey(TDialogKey key, char letter) const {
    switch (key) {
    case TDialogKey::Enter: return true;
    case TDialogKey::DefaultEnter: return Default();
    case TDialogKey::Escape: return Cancel();
    // Accelerator gives 0 for a caption that marks no letter, so a letter of 0 must not match; the
    // letter has to arrive in lower case.
    case TDialogKey::Accelerator: return letter != 0 && Accelerator() == letter;
    case TDialogKey::Plus:
    case TDialogKey::Minus: break;
    }
    return false;
}

void TButton::Click() {
    // A modal result of 0 leaves the form's own untouched.
    if (TForm* form = ParentForm(); form && modalResult_ != 0) form->SetModalResult(modalResult_);
    detail::Invoke([this] {
        if (OnClick) OnClick(this);
    });
}

}  // namespace vcl
