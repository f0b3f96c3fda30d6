// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form's dialog keys, private to vcl/*.cpp: the application's key filter hands every key
// press to the form whose window holds the focus.

class QKeyEvent;
class QWidget;

namespace vcl {

class TForm;

namespace detail {

// The letter, in lower case, that a key press gives an accelerator: a letter alone or with Alt
// (Shift allowed), never with Ctrl or the logo key; 0 for any other key.
char AcceleratorLetter(const QKeyEvent& event);
// The dialog keys of a form; true when the key was used (and must go no further).
bool HandleFormKey(TForm& form, const QKeyEvent& event);
// After the focus moved from old to now (either may be nullptr): repaints the bitmap buttons
// whose frame, which marks the button Enter would click, changes with it.
void RepaintEnterFrames(QWidget* old, QWidget* now);
// The form whose window holds this widget, or nullptr.
TForm* FormOf(const QWidget* widget);

}  // namespace detail
}  // namespace vcl
