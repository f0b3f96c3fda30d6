// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_host.h"

#include "focus_mark.h"
#include "qt_canvas.h"
#include "qt_values.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <unordered_map>

namespace vcl::detail {

namespace {

// Which host each widget belongs to. A dynamic property would do, but finding one searches every
// static property of the widget's classes first: thousands of steps per control built, per
// focus change and per key. An entry is checked against its host's guarded pointers, so a
// widget the toolkit freed early (and a new one made at its address) never finds a stale host;
// a host takes its entries with it.
std::unordered_map<const QWidget*, const WidgetHost*>& Hosts() {
    // Never destroyed, so that a control that outlives main() can still take its entry out.
    static auto& hosts = *new std::unordered_map<const QWidget*, const WidgetHost*>;
    return hosts;
}

}  // namespace

WidgetHost::WidgetHost(TWinControl& control, QWidget* widget, QWidget* client)
    : control_(control), widget_(widget), client_(client), registeredWidget_(widget), registeredClient_(client) {
    Hosts()[widget] = this;
    if (client) Hosts()[client] = this;
}

WidgetHost::~WidgetHost() {
    for (const QWidget* widget : {registeredWidget_, registeredClient_}) {
        const auto at = Hosts().find(widget);
        if (widget && at != Hosts().end() && at->second == this) Hosts().erase(at);
    }
    delete widget_.data();
}

TWinControl* WidgetHost::ControlOf(const QWidget* widget) {
    if (!widget) return nullptr;
    const auto at = Hosts().find(widget);
    if (at == Hosts().end()) return nullptr;
    const WidgetHost& host = *at->second;
    return host.widget_ == widget || host.client_ == widget ? &host.control_ : nullptr;
}

void WidgetHost::PaintClient(QPainter& painter, const QRegion& exposed) const {
    QtCanvas canvas(painter);
    control_.PaintBackground(canvas);
    // A panel holds some two hundred controls and a click repaints a few small areas: the cheap
    // tests come first, and only a control drawn in the exposed area is asked what it is.
    const QRect bounds = exposed.boundingRect();
    for (const TControl* child : control_.controls_) {
        if (!child->Visible()) continue;
        const QRect area(child->Left(), child->Top(), child->Width(), child->Height());
        // The bounding box first, then the region itself: a switch repaints small, distant areas.
        if (!bounds.intersects(area) || !exposed.intersects(area)) continue;
        const auto* graphic = dynamic_cast<const TGraphicControl*>(child);
        if (!graphic) continue;
        painter.save();
        painter.setClipRect(area);
        painter.translate(area.topLeft());
        graphic->Paint(canvas);
        painter.restore();
    }
}

void WidgetHost::Realign() const { control_.AlignControls(); }

void ContainerWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    control_->Host().PaintClient(painter, event->region());
    // A static text or group box that the arrow keys reached: the mark runs round its edge.
    if (ShowsFocusMark(*this)) PaintFocusMark(painter, rect());
}

void ContainerWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    control_->Host().Realign();
}

}  // namespace vcl::detail
