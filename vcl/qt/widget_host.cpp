// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_host.h"

#include "focus_mark.h"
#include "qt_canvas.h"
#include "qt_graphics.h"
#include "qt_values.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollArea>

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
    : NativeWindow(control), widget_(widget), client_(client), registeredWidget_(widget), registeredClient_(client) {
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
    return host.widget_ == widget || host.client_ == widget ? &host.Control() : nullptr;
}

void WidgetHost::SetParent(NativeWindow* parent) {
    if (!widget_) return;
    if (!parent) {
        widget_->hide();
        widget_->setParent(nullptr);
        return;
    }
    widget_->setParent(static_cast<WidgetHost*>(parent)->ClientFor(Control()));  // every native window is a host
}

QWidget* WidgetHost::ClientFor(const TWinControl&) const { return Client(); }

void WidgetHost::SetGeometry(int left, int top, int width, int height) { widget_->setGeometry(left, top, width, height); }
void WidgetHost::SetVisible(bool visible) { widget_->setVisible(visible); }
void WidgetHost::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }
void WidgetHost::SetFont(const TFont& font) { widget_->setFont(ToQFont(font)); }
void WidgetHost::SetName(const std::string& name) { widget_->setObjectName(ToQString(name)); }
void WidgetHost::Invalidate() { widget_->update(); }
void WidgetHost::InvalidateClient(const TRect& rect) { Client()->update(rect.Left, rect.Top, rect.Width(), rect.Height()); }
int WidgetHost::ClientWidth() const { return Client()->width(); }
int WidgetHost::ClientHeight() const { return Client()->height(); }

bool WidgetHost::HasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == widget_ || widget_->isAncestorOf(focus));
}

void WidgetHost::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

bool WidgetHost::ReleaseFocus() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || (focus != widget_ && !widget_->isAncestorOf(focus))) return false;
    focus->clearFocus();
    return true;
}

void WidgetHost::FocusByKey(bool forward) { FocusWidgetByKey(widget_, forward); }

// On a screen smaller than the window the view follows the focus, so that the control with the
// focus is in sight.
void WidgetHost::FocusWidgetByKey(QWidget* widget, bool forward) {
    widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    for (QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget())
        if (auto* view = qobject_cast<QScrollArea*>(outer)) {
            view->ensureWidgetVisible(widget);
            return;
        }
}

void WidgetHost::PaintClient(QPainter& painter, const QRegion& exposed) const {
    QtCanvas canvas(painter, &exposed);
    NativeWindow::PaintClient(canvas);
}

void WidgetHost::Realign() const { ClientResized(); }

void ContainerWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    HostOf(*control_).PaintClient(painter, event->region());
    // A static text or group box that the arrow keys reached: the mark runs round its edge.
    if (ShowsFocusMark(*this)) PaintFocusMark(painter, rect());
}

void ContainerWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    HostOf(*control_).Realign();
}

}  // namespace vcl::detail
