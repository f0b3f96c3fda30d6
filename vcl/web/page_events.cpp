// SPDX-License-Identifier: GPL-3.0-or-later
// The input the page hands to the program: keys, clicks, steps of an up-down, the focus moving,
// and the frame to paint. After each, the page's accessibility is brought up to date.

#include "page_accessibility.h"
#include "page_timers.h"
#include "page_window.h"
#include "vcl/button.h"
#include "vcl/form.h"
#include "vcl/up_down.h"

#include <emscripten.h>

#include <optional>

namespace {

using namespace vcl;
using web::PageWindow;

TWinControl* ControlOf(int element) {
    PageWindow* window = PageWindow::Of(element);
    return window ? &window->Control() : nullptr;
}

// Only up-downs report arrows.
TUpDown* UpDownOf(int element) { return static_cast<TUpDown*>(ControlOf(element)); }

// Every call from the page is one input. Handling it can make the page call in again (focusing
// an element fires its focus event at once): the page's accessibility is brought up to date
// once, when the outermost call ends.
class Input {
public:
    Input() { ++depth_; }
    ~Input() {
        if (--depth_ == 0) web::UpdateAccessibility();
    }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

private:
    static inline int depth_ = 0;
};

// The form that takes the keys: the page shows one at a time.
TForm* ShownForm() {
    for (TForm* form : PageWindow::Forms())
        if (form->Visible()) return form;
    return nullptr;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int lumetra_page_key(int code, int letter, int shift, int ctrl, int alt, int meta) {
    Input input;
    TForm* form = ShownForm();
    if (!form) return 0;
    backend::KeyPress key;
    key.Code = static_cast<backend::Key>(code);
    key.Letter = char(letter);
    key.Shift = shift, key.Ctrl = ctrl, key.Alt = alt, key.Meta = meta;
    return backend::FormKey(*form, key);
}

EMSCRIPTEN_KEEPALIVE void lumetra_page_click(int element) {
    Input input;
    // Only push buttons are clicked by the page.
    if (TWinControl* control = ControlOf(element); control && control->Enabled()) static_cast<TButton*>(control)->Click();
}

// The left button and the pointer on an up-down's arrows (arrow 1 the upper, 2 the lower, 0 off
// the element); the control steps and times the repeat (web_backend.cpp's timers).
EMSCRIPTEN_KEEPALIVE void lumetra_page_arrow_pressed(int element, int arrow) {
    Input input;
    if (TUpDown* upDown = UpDownOf(element)) upDown->ArrowPressed(arrow == 1 ? TUDBtnType::btNext : TUDBtnType::btPrev);
}

EMSCRIPTEN_KEEPALIVE void lumetra_page_pointer_over(int element, int arrow) {
    if (TUpDown* upDown = UpDownOf(element))
        upDown->PointerOver(arrow ? std::optional(arrow == 1 ? TUDBtnType::btNext : TUDBtnType::btPrev) : std::nullopt);
}

EMSCRIPTEN_KEEPALIVE void lumetra_page_arrow_released(int element) {
    if (TUpDown* upDown = UpDownOf(element)) upDown->ArrowReleased();
}

EMSCRIPTEN_KEEPALIVE void lumetra_page_timer(int id) {
    Input input;
    web::TimerElapsed(id);
}

EMSCRIPTEN_KEEPALIVE void lumetra_page_invalidate(int element) {
    if (PageWindow* window = PageWindow::Of(element)) window->Invalidate();
}

EMSCRIPTEN_KEEPALIVE void lumetra_page_item_chosen(int, int) { Input input; }

EMSCRIPTEN_KEEPALIVE void lumetra_page_focus_moved(int old, int now) {
    Input input;
    const TWinControl* oldControl = ControlOf(old);
    const TWinControl* newControl = ControlOf(now);
    backend::FocusMoved(oldControl ? oldControl->ParentForm() : nullptr, oldControl,
                        newControl ? newControl->ParentForm() : nullptr, newControl);
}

EMSCRIPTEN_KEEPALIVE void lumetra_page_frame() { PageWindow::PaintFrame(); }

// Right after the first frame that shows the window: the page's accessibility is made, and
// from now on brought up to date after every input.
EMSCRIPTEN_KEEPALIVE void lumetra_page_start() { web::StartAccessibility(); }

}  // extern "C"
