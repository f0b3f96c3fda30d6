#include "vcl/widget_host.h"

#include "vcl/qt_values.h"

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
    static std::unordered_map<const QWidget*, const WidgetHost*> hosts;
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
    TCanvas::Impl impl(painter);
    TCanvas canvas(impl);
    control_.PaintBackground(canvas);
    for (const TControl* child : control_.controls_) {
        const auto* graphic = dynamic_cast<const TGraphicControl*>(child);
        if (!graphic || !graphic->Visible()) continue;
        const QRect area(graphic->Left(), graphic->Top(), graphic->Width(), graphic->Height());
        if (!exposed.intersects(area)) continue;  // the region, not its bounding box: a switch
                                                  // repaints a few small, distant areas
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
}

void ContainerWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    control_->Host().Realign();
}

}  // namespace vcl::detail
