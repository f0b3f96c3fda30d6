// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controls: TControl (place, size, visibility, enabled state, font, colour, parent),
// TGraphicControl (painted by its parent, below every windowed sibling, in the order of
// placement) and TWinControl (a real window that can hold other controls and take the focus;
// windowed siblings stack in creation order, the later one on top).

#include "vcl/accessible_info.h"
#include "vcl/component.h"
#include "vcl/graphics.h"

#include <functional>
#include <memory>
#include <vector>

namespace vcl {

class TWinControl;
class TForm;
namespace backend {
class NativeWindow;
void DensityChanged(TForm& form);
}

using TNotifyEvent = std::function<void(TObject* sender)>;

// alBottom: the control keeps its height and follows the parent's bottom edge and full width.
enum class TAlign { alNone, alBottom };

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Without a font of its own a control shows its parent's font (ParentFont); any change to
    // Font() gives it its own.
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    bool ParentFont() const { return parentFont_; }
    // Without a colour of its own a control is filled with its parent's colour (ParentColor).
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    // The form this control finally lies on, or nullptr.
    TForm* ParentForm() const;
    // The control as a screen reader meets it: what it is, the caption that names it (as shown,
    // without an accelerator's ampersand), and the text it shows for reading, if it shows one.
    virtual TAccessibleRole AccessibleRole() const = 0;
    virtual std::string AccessibleCaption() const { return {}; }
    virtual std::optional<std::string> AccessibleText() const { return std::nullopt; }
    // The control's value as a screen reader hears it, as its description where the program
    // gives none (an up-down's position).
    virtual std::string AccessibleValue() const { return {}; }

    // This control as a form, or nullptr when it is none.
    virtual TForm* AsForm() { return nullptr; }
    virtual const TForm* AsForm() const { return nullptr; }

protected:
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}
    virtual void BoundsChanged() {}
    virtual void FontChanged() {}
    virtual void ColorChanged() {}
    // Repaints the control's area.
    virtual void Invalidate();

private:
    friend class TWinControl;
    // Has every control take its font again once the fonts were loaded at another density.
    friend void backend::DensityChanged(TForm& form);
    void InheritFont(const TFont& font);
    void InheritColor(TColor color);

    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    TFont font_;
    bool parentFont_ = true;
    bool inheritingFont_ = false;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
    TAlign align_ = TAlign::alNone;
};

class TGraphicControl : public TControl {
public:
    using TControl::TControl;
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Graphic; }
    // Paints the control; the canvas origin is the control's top-left corner.
    virtual void Paint(TCanvas& canvas) const = 0;

protected:
    void Invalidate() override;
};

class TWinControl : public TControl {
public:
    ~TWinControl() override;

    // The children, graphic and windowed, in the order they were placed.
    int ControlCount() const { return int(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(std::size_t(index)); }

    void SetName(const std::string& name) override;
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Client; }

    // A tab stop is reached by the Tab key. The tab order among windowed siblings is their
    // order of creation.
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
    int TabOrder() const;

    // Whether the control could take the focus now: it and all its parents visible and enabled.
    bool CanFocus() const;
    // Whether this kind of control ever takes the focus (the arrow keys skip those that don't).
    virtual bool AcceptsFocus() const { return true; }
    // Whether typed characters are this control's input while it has the focus (an edit's):
    // then plain letters, + and - reach it instead of acting as the form's keys.
    virtual bool TakesTypedText() const { return false; }

    // The form's dialog keys (see TForm): whether this control answers one, and what it does
    // then. The form asks its controls in creation order, depth first, and the first that
    // answers acts if it can take input.
    enum class TDialogKey {
        Enter,         // Enter while it has the focus
        DefaultEnter,  // Enter while no control that answers Enter has the focus
        Escape,
        Accelerator,   // its accelerator letter, alone or with Alt
        Plus,          // + and - anywhere on the form
        Minus,
    };
    virtual bool AnswersDialogKey(TDialogKey, char /*letter*/ = 0) const { return false; }
    virtual void DialogKey(TDialogKey) {}
    // The letter that reaches the control as its accelerator, in lower case, or 0.
    virtual char Accelerator() const { return 0; }

    // What a screen reader may do with the control, as the mouse would, while it can take input;
    // on a form that narrates its state, have it said, as F2 does.
    enum class TAccessibleAction { Press, Increase, Decrease, SayState };
    virtual std::vector<TAccessibleAction> AccessibleActions() const { return {}; }
    virtual void DoAccessibleAction(TAccessibleAction) {}

    bool Focused() const;
    void SetFocus();

    int ClientWidth() const;
    int ClientHeight() const;

    // The backend's window; only the backend reaches into it.
    backend::NativeWindow& Native() const { return *native_; }

protected:
    explicit TWinControl(TComponent* owner);
    // Each kind of windowed control has the backend make its window and hands it over here, once.
    void Attach(std::unique_ptr<backend::NativeWindow> native);

    // Containers paint their face before their graphic children.
    virtual void PaintBackground(TCanvas&) const {}
    // Lays out the children that are aligned to an edge; runs whenever the client area changes.
    virtual void AlignControls();

    void VisibleChanged() override;
    void EnabledChanged() override;
    void BoundsChanged() override;
    void FontChanged() override;
    void ColorChanged() override;
    void Invalidate() override;

private:
    friend class TControl;
    friend class TGraphicControl;
    friend class backend::NativeWindow;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void InvalidateRect(const TRect& rect);
    // Whether the focus was inside and is now on no control.
    bool ReleaseFocusIfInside();
    void FocusLeft() const;

    std::vector<TControl*> controls_;  // not owned
    std::unique_ptr<backend::NativeWindow> native_;
    bool tabStop_ = false;
};

}  // namespace vcl
