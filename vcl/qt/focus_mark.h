// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The focus mark, private to vcl/*.cpp: a dotted rectangle, one pixel wide, in the window-text
// colour, that the control with the focus draws inside itself once the keyboard has moved the
// focus in its window (Tab, Shift+Tab, the arrow keys). It stays with the focus wherever the
// focus then goes, also when the program moves it, until a mouse button is pressed in the
// window (see the form's window for why). A window that only ever saw the mouse, or the focus
// the program gives at start, shows no mark: the style's own focus look stays as it was there.
// Where the mark is shown, the control leaves out the style's focus look, so the two never
// double up.

class QPainter;
class QRect;
class QWidget;

namespace vcl::detail {

// Whether widget has the focus and its window shows the focus mark.
bool ShowsFocusMark(const QWidget& widget);
// Paints the mark along the inside edge of area: every other pixel, starting at its top-left
// corner, so that the dots of the four sides meet evenly at the corners.
void PaintFocusMark(QPainter& painter, const QRect& area);

}  // namespace vcl::detail
