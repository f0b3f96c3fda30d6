// SPDX-License-Identifier: GPL-3.0-or-later
// The input the page hands to the program: keys, clicks, steps of an up-down, the focus moving,
// and the frame to paint. After each, the page's accessibility is brought up to date.

#include "page_accessibility.h"
#include "page_window.h"
#include "vcl/button.h"
#include "vcl/form.h"
#include "vcl/up_down.h"

#include <emscripten.h>

namespace {

using namespace vcl;
using web::PageWindow;

TWinControl* ControlOf(int element) {
    PageWindow* window = PageWindow::Of(element);
    return window ? &window->Control() : nullptr;
}

// The form that takes the keys: the page shows one at a time.
TForm* ShownForm() {
    for (TForm* form : PageWindow::Forms())
        if (form->Visible()) return form;
    return nullptr;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int lumetra_page_key(int code, int letter, int shift, int ctrl, int alt, int meta) {
    TForm* form = ShownForm();
    if (!form) return 0;
    backend::KeyPress key;
    key.Code = static_cast<backend::Key>(code);
    key.Letter = char(letter);
    key.Shift = shift, key.Ctrl = ctrl, key.Alt = alt, key.Meta = meta;
    const bool used = backend::FormKey(*form, key);
    web::UpdateAccessibility();
    return used;
}

EMSCRIPTEN_KEEPALIVE void lumetra_page_click(int element) {
    // Only push buttons are clicked by the page.
    if (TWinControl* control = ControlOf(element); control && control->Enabled()) static_cast<TButton*>(control)->Click();
    web::UpdateAccessibility();
}

EMSCRIPTEN_KEEPALIVE void lumetra_page_step(int element, int up) {
    // Only up-downs are stepped by the page.
    if (TWinControl* control = ControlOf(element); control && control->Enabled())
        static_cast<TUpDown*>(control)->Step(up ? TUDBtnType::btNext : TUDBtnType::btPrev);
    web::UpdateAccessibility();
}

EMSCRIPTEN_KEEPALIVE void lumetra_page_invalidate(int element) {
    if (PageWindow* window = PageWindow::Of(element)) window->Invalidate();
}

EMSCRIPTEN_KEEPALIVE void lumetra_page_item_chosen(int, int) { web::UpdateAccessibility(); }

EMSCRIPTEN_KEEPALIVE void lumetra_page_focus_moved(int old, int now) {
    const TWinControl* oldControl = ControlOf(old);
    const TWinControl* newControl = ControlOf(now);
    backend::FocusMoved(oldControl ? oldControl->ParentForm() : nullptr, oldControl,
                        newControl ? newControl->ParentForm() : nullptr, newControl);
    web::UpdateAccessibility();
}

EMSCRIPTEN_KEEPALIVE void lumetra_page_frame() { PageWindow::PaintFrame(); }

}  // extern "C"
