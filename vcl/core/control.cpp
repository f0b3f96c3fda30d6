// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/control.h"

#include "vcl/backend.h"
#include "vcl/client_canvas.h"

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
    backend::ForgetDescriptions(*this);
    backend::TheBackend().ControlDestroyed(*this);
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
    backend::DescriptionsChanging(*this);
    visible_ = visible;
    VisibleChanged();
    backend::TheBackend().VisibilityChanged(*this);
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
    return const_cast<TControl*>(control)->AsForm();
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
// children are removed as SetParent(nullptr) removes one, which takes each windowed child's
// window out of this one before it goes: a toolkit would free them with it and leave the
// children with no window.
TWinControl::~TWinControl() {
    ReleaseFocusIfInside();  // while every window is still whole: the backend reports the change
    while (!controls_.empty()) {
        TControl* child = controls_.back();
        RemoveControl(child);
        child->parent_ = nullptr;
    }
    native_.reset();
}

void TWinControl::Attach(std::unique_ptr<backend::NativeWindow> native) {
    native_ = std::move(native);
    native_->SetFont(Font());
    native_->SetVisible(false);  // shown once it has a parent (or, for a form, by Show)
}

void TWinControl::InsertControl(TControl* control) {
    controls_.push_back(control);
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
        backend::NativeWindow& native = *windowed->native_;
        native.SetParent(native_.get());
        native.SetGeometry(windowed->Left(), windowed->Top(), windowed->Width(), windowed->Height());
        native.SetVisible(windowed->Visible());
    }
    if (control->Align() != TAlign::alNone) AlignControls();
}

void TWinControl::RemoveControl(TControl* control) {
    std::erase(controls_, control);
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
        windowed->ReleaseFocusIfInside();
        if (windowed->native_) windowed->native_->SetParent(nullptr);
    } else {
        InvalidateRect(control->BoundsRect());
    }
}

void TWinControl::SetName(const std::string& name) {
    TComponent::SetName(name);
    native_->SetName(name);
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

bool TWinControl::Focused() const { return native_->HasFocus(); }

void TWinControl::SetFocus() {
    if (CanFocus()) native_->SetFocus();
}

int TWinControl::ClientWidth() const { return native_->ClientWidth(); }
int TWinControl::ClientHeight() const { return native_->ClientHeight(); }

void TWinControl::AlignControls() {
    int bottom = ClientHeight();
    const int width = ClientWidth();
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* child = *it;
        if (child->Align() != TAlign::alBottom || !child->Visible()) continue;
        bottom -= child->Height();
        child->SetBounds(0, bottom, width, child->Height());
    }
}

// A toolkit moves the focus on to the next window when the focused one is disabled or hidden;
// here the focus goes to no control instead, and the form keeps it.
bool TWinControl::ReleaseFocusIfInside() { return native_ && native_->ReleaseFocus(); }

// A screen reader would go on speaking a control that is gone: it is told that the window now
// has the focus, so that it says where the learner stands.
void TWinControl::FocusLeft() const {
    if (const TForm* form = ParentForm()) backend::TheBackend().FocusLeft(*form);
}

void TWinControl::VisibleChanged() {
    if (!Visible() && ReleaseFocusIfInside()) FocusLeft();
    if (Parent()) native_->SetVisible(Visible());
}

void TWinControl::EnabledChanged() {
    if (!Enabled() && ReleaseFocusIfInside()) FocusLeft();
    native_->SetEnabled(Enabled());
}

void TWinControl::BoundsChanged() {
    if (Parent()) native_->SetGeometry(Left(), Top(), Width(), Height());
}

void TWinControl::FontChanged() {
    native_->SetFont(Font());
    for (TControl* child : controls_)
        if (child->ParentFont()) child->InheritFont(Font());
}

void TWinControl::ColorChanged() {
    for (TControl* child : controls_)
        if (child->ParentColor()) child->InheritColor(Color());
}

void TWinControl::Invalidate() { native_->Invalidate(); }

void TWinControl::InvalidateRect(const TRect& rect) { native_->InvalidateClient(rect); }

namespace backend {

void NativeWindow::PaintBackground(TCanvas& canvas) const { control_.PaintBackground(canvas); }

// A panel holds some two hundred controls and a click repaints a few small areas: the cheap
// tests come first, and only a control drawn in the exposed area is asked what it is.
void NativeWindow::PaintClient(ClientCanvas& canvas) const {
    control_.PaintBackground(canvas);
    for (int i = 0; i < control_.ControlCount(); ++i) {
        const TControl* child = control_.Controls(i);
        if (!child->Visible()) continue;
        const TRect bounds = child->BoundsRect();
        if (!canvas.Exposed(bounds)) continue;
        const auto* graphic = dynamic_cast<const TGraphicControl*>(child);
        if (!graphic) continue;
        canvas.EnterChild(bounds);
        graphic->Paint(canvas);
        canvas.LeaveChild();
    }
}
void NativeWindow::ClientResized() const { control_.AlignControls(); }

}  // namespace backend

}  // namespace vcl
