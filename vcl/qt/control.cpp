// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/control.h"

#include "accessible_events.h"
#include "vcl/form.h"
#include "qt_values.h"
#include "widget_host.h"

#include <QApplication>

#include <algorithm>

namespace vcl {

// ---- TControl ----

TControl::TControl(TComponent* owner) : TComponent(owner) {
    font_.OnChange = [this] {
        if (!inheritingFont_) parentFont_ = false;
        FontChanged();
    };
}

TControl::~TControl() {
    font_.OnChange = nullptr;
    detail::AccessibleControlDestroyed(*this);
    if (parent_) parent_->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    if (parent_) parent_->RemoveControl(this);
    parent_ = parent;
    if (parent_) {
        parent_->InsertControl(this);
        if (parentFont_) InheritFont(parent_->Font());
        if (parentColor_) InheritColor(parent_->Color());
    }
    Invalidate();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    Invalidate();  // the old area
    left_ = left, top_ = top, width_ = std::max(width, 0), height_ = std::max(height, 0);
    BoundsChanged();
    Invalidate();
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    VisibleChanged();
    detail::AccessibleVisibilityChanged(*this);
    if (align_ != TAlign::alNone && parent_) parent_->AlignControls();
    // A graphic control must repaint the area it leaves as well as the one it takes.
    if (parent_) parent_->InvalidateRect(BoundsRect());
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    EnabledChanged();
    Invalidate();
}

void TControl::InheritFont(const TFont& font) {
    inheritingFont_ = true;
    font_.Assign(font);
    inheritingFont_ = false;
}

void TControl::SetColor(TColor color) {
    parentColor_ = false;
    if (color == color_) return;
    color_ = color;
    ColorChanged();
    Invalidate();
}

void TControl::InheritColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    ColorChanged();
    Invalidate();
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    if (parent_) parent_->AlignControls();
}

TForm* TControl::ParentForm() const {
    const TControl* control = this;
    while (control->parent_) control = control->parent_;
    return dynamic_cast<TForm*>(const_cast<TControl*>(control));
}

void TControl::Invalidate() {
    if (parent_) parent_->InvalidateRect(BoundsRect());
}

void TGraphicControl::Invalidate() {
    if (Visible()) TControl::Invalidate();
}

// ---- TWinControl ----

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

// A control may outlive the container it lies in (its owner frees it, not its parent). The
// children are removed as SetParent(nullptr) removes one, which hands each windowed child's
// widget back out of this widget before it is deleted: Qt would delete them with it and leave
// the children with no widget.
TWinControl::~TWinControl() {
    ReleaseFocusIfInside();  // while every widget is still whole: Qt reports the change
    while (!controls_.empty()) {
        TControl* child = controls_.back();
        RemoveControl(child);
        child->parent_ = nullptr;
    }
    host_.reset();
}

void TWinControl::Attach(std::unique_ptr<detail::WidgetHost> host) {
    host_ = std::move(host);
    QWidget* widget = host_->Widget();
    widget->setFont(detail::ToQFont(Font()));
    widget->setVisible(false);  // shown once it has a parent (or, for a form, by Show)
}

void TWinControl::InsertControl(TControl* control) {
    controls_.push_back(control);
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
        QWidget* widget = windowed->host_->Widget();
        widget->setParent(host_->Client());
        widget->setGeometry(windowed->Left(), windowed->Top(), windowed->Width(), windowed->Height());
        widget->setVisible(windowed->Visible());
    }
    if (control->Align() != TAlign::alNone) AlignControls();
}

void TWinControl::RemoveControl(TControl* control) {
    std::erase(controls_, control);
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
        windowed->ReleaseFocusIfInside();
        if (QWidget* widget = windowed->host_ ? windowed->host_->Widget() : nullptr) {
            widget->hide();
            widget->setParent(nullptr);
        }
    } else {
        InvalidateRect(control->BoundsRect());
    }
}

void TWinControl::SetName(const std::string& name) {
    TComponent::SetName(name);
    host_->Widget()->setObjectName(detail::ToQString(name));
}

int TWinControl::TabOrder() const {
    if (!Parent()) return 0;
    int order = 0;
    for (const TControl* sibling : Parent()->controls_) {
        if (sibling == this) return order;
        if (dynamic_cast<const TWinControl*>(sibling)) ++order;
    }
    return -1;
}

bool TWinControl::CanFocus() const {
    for (const TControl* control = this; control; control = control->Parent())
        if (!control->Visible() || !control->Enabled()) return false;
    return true;
}

bool TWinControl::Focused() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == host_->Widget() || host_->Widget()->isAncestorOf(focus));
}

void TWinControl::SetFocus() {
    if (CanFocus()) host_->Widget()->setFocus(Qt::OtherFocusReason);
}

int TWinControl::ClientWidth() const { return host_->Client()->width(); }
int TWinControl::ClientHeight() const { return host_->Client()->height(); }

void TWinControl::AlignControls() {
    const QWidget* client = host_->Client();
    int bottom = client->height();
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* child = *it;
        if (child->Align() != TAlign::alBottom || !child->Visible()) continue;
        bottom -= child->Height();
        child->SetBounds(0, bottom, client->width(), child->Height());
    }
}

// Qt moves the focus on to the next widget when the focused one is disabled or hidden; here the
// focus goes to no control instead, and the window keeps it.
bool TWinControl::ReleaseFocusIfInside() {
    if (!host_) return false;
    QWidget* focus = QApplication::focusWidget();
    QWidget* widget = host_->Widget();
    if (!focus || (focus != widget && !widget->isAncestorOf(focus))) return false;
    focus->clearFocus();
    return true;
}

// A screen reader would go on speaking a control that is gone: it is told that the window now
// has the focus, so that it says where the learner stands.
void TWinControl::FocusLeft() const {
    if (const TForm* form = ParentForm()) detail::AccessibleFocusLeft(*form);
}

void TWinControl::VisibleChanged() {
    if (!Visible() && ReleaseFocusIfInside()) FocusLeft();
    if (Parent()) host_->Widget()->setVisible(Visible());
}

void TWinControl::EnabledChanged() {
    if (!Enabled() && ReleaseFocusIfInside()) FocusLeft();
    host_->Widget()->setEnabled(Enabled());
}

void TWinControl::BoundsChanged() {
    if (Parent()) host_->Widget()->setGeometry(Left(), Top(), Width(), Height());
}

void TWinControl::FontChanged() {
    host_->Widget()->setFont(detail::ToQFont(Font()));
    for (TControl* child : controls_)
        if (child->ParentFont()) child->InheritFont(Font());
}

void TWinControl::ColorChanged() {
    for (TControl* child : controls_)
        if (child->ParentColor()) child->InheritColor(Color());
}

void TWinControl::Invalidate() { host_->Widget()->update(); }

void TWinControl::InvalidateRect(const TRect& rect) {
    host_->Client()->update(rect.Left, rect.Top, rect.Width(), rect.Height());
}

}  // namespace vcl
