// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the keys move the focus inside a window: Tab and Shift+Tab through the tab order, the
// arrow keys within a container and among a radio group's items.

namespace vcl {

class TWinControl;

namespace detail {

// The deepest control inside root that has the focus, or nullptr when none (or root itself) has.
TWinControl* FocusedControl(const TWinControl& root);
// Tab (forward) and Shift+Tab: the next reachable tab stop after (before) the focused control's
// place in root's tab order, round in a circle; without a focused control, the first (last).
void SelectNextTabStop(const TWinControl& root, bool forward);
// The arrow keys: the next or previous control of the focused one's container that can take the
// focus, tab stop or not, round in a circle; inside a radio group, the next or previous item.
void SelectNextInContainer(const TWinControl& root, bool forward);

}  // namespace detail
}  // namespace vcl
