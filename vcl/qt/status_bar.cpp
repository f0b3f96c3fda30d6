// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/status_bar.h"

#include "qt_values.h"
#include "widget_host.h"

#include <QPainter>
#include <QStatusBar>

namespace vcl {

namespace {

// A QStatusBar paints only its items and grip; the bar itself is filled with its colour here,
// or the form's brush would show through it.
class StatusBarWidget : public QStatusBar {
public:
    explicit StatusBarWidget(TStatusBar& bar) : bar_(&bar) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter(this).fillRect(rect(), detail::ToQColor(bar_->Color()));
        QStatusBar::paintEvent(event);
    }

private:
    TStatusBar* bar_;
};

}  // namespace

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {
    auto* widget = new StatusBarWidget(*this);
    widget->setSizeGripEnabled(true);
    Attach(std::make_unique<detail::WidgetHost>(*this, widget));
    SetBounds(0, 0, 0, 19);
    SetAlign(TAlign::alBottom);
}

}  // namespace vcl
