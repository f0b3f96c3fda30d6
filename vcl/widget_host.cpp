#include "vcl/widget_host.h"

#include "vcl/qt_values.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QVariant>

namespace vcl::detail {

namespace {
constexpr const char* kControlProperty = "vclControl";
}

WidgetHost::WidgetHost(TWinControl& control, QWidget* widget, QWidget* client)
    : control_(control), widget_(widget), client_(client) {
    widget_->setProperty(kControlProperty, QVariant::fromValue<void*>(&control));
    if (client_) client_->setProperty(kControlProperty, QVariant::fromValue<void*>(&control));
}

WidgetHost::~WidgetHost() {
    if (client_) client_->setProperty(kControlProperty, QVariant());
    if (widget_) {
        widget_->setProperty(kControlProperty, QVariant());
        delete widget_.data();
    }
}

TWinControl* WidgetHost::ControlOf(const QWidget* widget) {
    return widget ? static_cast<TWinControl*>(widget->property(kControlProperty).value<void*>()) : nullptr;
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
