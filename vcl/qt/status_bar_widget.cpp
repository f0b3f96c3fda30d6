// SPDX-License-Identifier: GPL-3.0-or-later
#include "status_bar_widget.h"

#include "qt_values.h"

#include <QPainter>

namespace vcl::detail {

StatusBarWidget::StatusBarWidget(const TWinControl& bar) : bar_(&bar) { setSizeGripEnabled(true); }

void StatusBarWidget::paintEvent(QPaintEvent* event) {
    // The temporary painter ends with this statement, before the base class opens its own to draw
    // the items and grip over the fill.
    QPainter(this).fillRect(rect(), ToQColor(bar_->Color()));
    QStatusBar::paintEvent(event);
}

}  // namespace vcl::detail
