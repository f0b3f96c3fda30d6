// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_mark.h"

#include "qt_values.h"

#include <QPainter>

namespace vcl::detail {

void PaintFocusMark(QPainter& painter, const QRect& area) {
    // Dots as unit squares in logical pixels, so that on a denser display the mark keeps its
    // rhythm and only grows sharper; a dash pattern would start anew at each side.
    const QColor ink = ToQColor(clWindowText);
    const auto dot = [&](int x, int y) {
        if ((x - area.left() + y - area.top()) % 2 == 0) painter.fillRect(x, y, 1, 1, ink);
    };
    for (int x = area.left(); x <= area.right(); ++x) {
        dot(x, area.top());
        dot(x, area.bottom());
    }
    for (int y = area.top() + 1; y < area.bottom(); ++y) {
        dot(area.left(), y);
        dot(area.right(), y);
    }
}

}  // namespace vcl::detail
