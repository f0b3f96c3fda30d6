// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input as a user gives it, for every test that drives real widgets: the widget behind a
// control, and a key pressed where the focus is.

#include "vcl/control.h"

#include <Qt>

class QWidget;

// The widget behind a windowed control.
QWidget* W(const vcl::TWinControl* control);
QWidget* W(const vcl::TWinControl& control);

// A key sent where Qt sends it: to the focused widget, or to window when no widget has the focus.
void KeyTo(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
