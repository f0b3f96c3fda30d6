// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The accessible objects of the controls, private to vcl/*.cpp (and to tests): what the
// accessibility framework, and through it a screen reader, sees of each control.

class QAccessibleInterface;
class QObject;
class QString;

namespace vcl {

class TControl;

namespace detail {

// The accessible object of a control: its widget's for a windowed control; for a control its
// container paints, one of the layer's own, made on first use and dropped with the control.
QAccessibleInterface* AccessibleOf(const TControl& control);
// The objects the layer makes for the widgets of windowed controls (a factory for QAccessible).
QAccessibleInterface* MakeAccessible(const QString& className, QObject* object);
// Drops the object made for a painted control, if any.
void ForgetAccessible(const TControl& control);

}  // namespace detail
}  // namespace vcl
