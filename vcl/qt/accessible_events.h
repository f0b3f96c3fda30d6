// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Announcements to the desktop's accessibility framework, private to the Qt backend. Qt announces
// what happens to widgets by itself; the controls call these where something a screen reader
// reads changes without a widget noticing: a painted control's caption, visibility or brush,
// the up-down's position. Each returns at once while no assistive technology listens.

#include <string>

namespace vcl {

class TControl;
class TForm;
class TUpDown;

namespace detail {

// Lets the layer's accessible objects stand for its widgets; after the QApplication exists.
void InstallAccessibility();
// Says text once, as news about the place where the keyboard is on the form (see Announce).
void AccessibleAnnounce(const TForm& form, std::string text);

void AccessibleCaptionChanged(const TControl& control, const std::string& before);
void AccessibleVisibilityChanged(const TControl& control);
void AccessibleBrushChanged(const TControl& control);
void AccessibleValueChanged(const TUpDown& upDown);
// The form's window is being closed: what the form says then is told at once, while it stands.
void AccessibleClosing(const TForm& form);
// The focused control of the form was disabled or hidden and no control has the focus now: the
// form itself is where the keyboard is.
void AccessibleFocusLeft(const TForm& form);
// Drops what the layer keeps for the control; from its destructor.
void AccessibleControlDestroyed(const TControl& control);
// Once the message loop has ended, while the windows still stand: lets the keys the bridge to the
// accessibility bus still holds go on to their widgets (see the source).
void AwaitHeldKeys();

}  // namespace detail
}  // namespace vcl
