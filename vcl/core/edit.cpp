// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/edit.h"

#include "vcl/backend.h"

namespace vcl {

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
    Attach(backend::TheBackend().CreateWindow(backend::WindowKind::Edit, *this));
    SetTabStop(true);
    SetColor(clWhite);
    SetBounds(0, 0, 121, 21);
}

std::string TEdit::Text() const { return Native().Text(); }

void TEdit::SetText(const std::string& text) { Native().SetText(text); }

// The font's colour while the edit is enabled; disabled, it shows greyed text, as edits do.
void TEdit::FontChanged() {
    TWinControl::FontChanged();
    Native().SetTextColor(Font().Color());
}

}  // namespace vcl
