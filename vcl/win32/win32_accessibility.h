// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Windows' screen readers learn of the window through its accessibility interfaces (MSAA):
// each window's object, with the painted controls on it as its children, named, described and
// stated from the layer's model; and the events that tell of each change.

#include "vcl/control.h"

#include "win32_api.h"

namespace vcl::win32 {

enum class Change { Name, State, Value };

// Tells a screen reader that a control's name, description or state, or value changed (also
// those controls whose descriptions follow it).
void NotifyChange(const TControl& control, Change change);
// The focus went to a window, or left its control for the form itself.
void NotifyFocus(HWND hwnd);
void NotifyFocusOnForm(const TForm& form);
// A radio group's selection changed.
void NotifySelection(HWND hwnd);
// A form's window closes.
void NotifyClosing(HWND hwnd);
// The answer to WM_GETOBJECT for a control's window: 0 leaves it to Windows.
LRESULT AnswerAccessible(TWinControl& control, HWND hwnd, WPARAM wParam, LPARAM lParam);
// A control goes: its objects answer no more.
void ForgetControl(const TControl& control);

}  // namespace vcl::win32
