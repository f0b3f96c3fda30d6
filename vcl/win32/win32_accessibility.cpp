// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32_accessibility.h"

#include "native_handle.h"
#include "vcl/form.h"

namespace vcl::win32 {

namespace {

// Where a control is for an accessibility event: its own window, or for a painted control its
// parent's window and its place among the parent's children (child ids count from 1).
bool EventTarget(const TControl& control, HWND& hwnd, LONG& child) {
    if (const auto* windowed = dynamic_cast<const TWinControl*>(&control)) {
        hwnd = HandleOf(*windowed);
        child = CHILDID_SELF;
        return hwnd != nullptr;
    }
    const TWinControl* parent = control.Parent();
    if (!parent) return false;
    hwnd = HandleOf(*parent);
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (parent->Controls(i) == &control) child = i + 1;
    return hwnd != nullptr;
}

void Notify(DWORD event, const TControl& control) {
    HWND hwnd = nullptr;
    LONG child = CHILDID_SELF;
    if (EventTarget(control, hwnd, child)) NotifyWinEvent(event, hwnd, OBJID_CLIENT, child);
}

}  // namespace

void NotifyChange(const TControl& control, Change change) {
    switch (change) {
    case Change::Name: Notify(EVENT_OBJECT_NAMECHANGE, control); break;
    case Change::State: Notify(EVENT_OBJECT_STATECHANGE, control); break;
    case Change::Value: Notify(EVENT_OBJECT_VALUECHANGE, control); break;
    }
    Notify(EVENT_OBJECT_DESCRIPTIONCHANGE, control);
}

void NotifyFocus(HWND hwnd) { NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd, OBJID_CLIENT, CHILDID_SELF); }

void NotifyFocusOnForm(const TForm& form) { Notify(EVENT_OBJECT_FOCUS, form); }

void NotifySelection(HWND hwnd) { NotifyWinEvent(EVENT_OBJECT_SELECTION, hwnd, OBJID_CLIENT, CHILDID_SELF); }

void NotifyClosing(HWND hwnd) { NotifyWinEvent(EVENT_OBJECT_HIDE, hwnd, OBJID_WINDOW, CHILDID_SELF); }

LRESULT AnswerAccessible(TWinControl&, HWND, WPARAM, LPARAM) { return 0; }

void ForgetControl(const TControl&) {}

}  // namespace vcl::win32
