// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widget of a status bar: Qt's, with its size grip, filled with the control's colour.

#include "vcl/control.h"

#include <QStatusBar>

namespace vcl::detail {

// A QStatusBar paints only its items and grip; the bar itself is filled with its colour here,
// or the form's brush would show through it.
class StatusBarWidget : public QStatusBar {
public:
    explicit StatusBarWidget(const TWinControl& bar);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TWinControl* bar_;
};

}  // namespace vcl::detail
