// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widget behind each windowed control, private to vcl/*.cpp (and to tests that drive real
// widgets): the link between a control and its widget, and the container widget that paints a
// control's graphic children.

#include "vcl/backend.h"
#include "vcl/control.h"

#include <QPointer>
#include <QWidget>

class QPainter;
class QRegion;

namespace vcl::detail {

// The control owns its widget and deletes it when it goes. A container that goes before the
// controls it holds first hands their widgets back out of its own (Qt would delete them with
// it), so a widget never outlives its control and its pointer to the control never dangles.
class WidgetHost : public backend::NativeWindow {
public:
    // client: the widget that holds the control's children; the control's own widget if none.
    WidgetHost(TWinControl& control, QWidget* widget, QWidget* client = nullptr);
    ~WidgetHost() override;

    QWidget* Widget() const { return widget_; }
    QWidget* Client() const { return client_ ? client_.data() : widget_.data(); }

    void SetParent(NativeWindow* parent) override;
    void SetGeometry(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetFont(const TFont& font) override;
    void SetName(const std::string& name) override;
    void Invalidate() override;
    void InvalidateClient(const TRect& rect) override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    bool HasFocus() const override;
    void SetFocus() override;
    bool ReleaseFocus() override;
    void FocusByKey(bool forward) override;

    // The control whose widget (or client) this is, or nullptr.
    static TWinControl* ControlOf(const QWidget* widget);
    // The widget that holds the widget of child, a control inside this one: the client.
    virtual QWidget* ClientFor(const TWinControl& child) const;

    // Paints the control's face and then its visible graphic children in placement order.
    void PaintClient(QPainter& painter, const QRegion& exposed) const;
    // Lays out the aligned children again (after the client area changed).
    void Realign() const;

protected:
    // Gives widget the focus by key, forward or back, and scrolls the form's view to it.
    static void FocusWidgetByKey(QWidget* widget, bool forward);

private:
    QPointer<QWidget> widget_;
    QPointer<QWidget> client_;
    // The addresses this host is found by, kept apart from the guarded pointers above, which the
    // toolkit clears when it frees a widget early.
    const QWidget* const registeredWidget_;
    const QWidget* const registeredClient_;
};

// The host of a windowed control: every control's window is made by this backend, so its
// native window is always a host.
inline WidgetHost& HostOf(const TWinControl& control) { return static_cast<WidgetHost&>(control.Native()); }

// A plain container widget: panels, group boxes, radio groups and the form's client area.
class ContainerWidget : public QWidget {
public:
    // Every container paints its whole face, so Qt need not paint what lies beneath first.
    explicit ContainerWidget(TWinControl& control) : control_(&control) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TWinControl* control_;
};

}  // namespace vcl::detail
