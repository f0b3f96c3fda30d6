// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TForm: a top-level window. It opens at its designed screen place with its designed client
// size (moved and shrunk to fit a screen too small for it), fills the client area not covered
// by controls with its Brush, shows scroll bars when the client area is smaller than the extent
// of its controls, and runs OnCreate once its description is complete.
//
// The form also handles the dialog keys wherever the focus is: Tab and Shift+Tab cycle through
// the reachable tab stops; the arrow keys move within a container (tab stop or not); Enter
// clicks the focused push button or else the Default button; Esc clicks the Cancel button;
// a button's accelerator letter clicks it, alone or with Alt; Alt+F4 closes the window; F2 has a
// screen reader say the state, where the form narrates it (TAccessibleNarration); + and -
// (main keyboard or keypad, without Ctrl and Alt) step the up-down that takes them, as a click
// on its arrows does, while it can take input.

#include "vcl/accessible_info.h"
#include "vcl/control.h"

#include <string>

namespace vcl {


class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;
    TForm* AsForm() override { return this; }
    const TForm* AsForm() const override { return this; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Window; }
    std::string AccessibleCaption() const override { return Caption(); }
    std::vector<TAccessibleAction> AccessibleActions() const override;
    void DoAccessibleAction(TAccessibleAction action) override;
    // Left and Top are the window's place on the screen.
    void SetClientSize(int width, int height);
    TBrush& Brush() { return brush_; }
    const TBrush& Brush() const { return brush_; }
    // The icon shown in the title bar: a 32 x 32 XPM image, and the same picture at larger
    // sizes for displays of a higher pixel density. Neither is copied: both must be static data
    // that lives as long as the program (the toolkit decodes them when it first shows the icon).
    void SetIcon(const char* const* xpm, TLargerIcons larger = {});

    int ModalResult() const { return modalResult_; }
    void SetModalResult(int value) { modalResult_ = value; }

    // Shows the window at its designed place in its normal state; on a screen whose available
    // area is smaller than the designed rectangle, placed and sized to fit that area.
    void Show();
    // Closes the window at once (there is no close query); closing the main form ends the
    // program.
    void Close();

    // The windowed control that has the focus, or nullptr when none has.
    TWinControl* ActiveControl() const;
    // Moves the focus to the next (or previous) reachable tab stop after (before) the focused
    // control's place in the tab order, which a control that is no tab stop has too; without a
    // focused control, to the first (or last).
    void SelectNext(bool forward);
    // Whether the Enter key would act on this control (click this button) now.
    bool EnterWouldClick(const TWinControl& control) const;

    TNotifyEvent OnCreate;
    // Runs when the density of the display under the window changed (the window was moved to a
    // monitor of another density), once every font is made at the new density: the program lays
    // out again what it scaled by the density. Afterwards every control takes its font anew, so
    // a text sized to its caption measures it again.
    TNotifyEvent OnDensityChanged;

    // What the form says about its controls to a screen reader (see SetAccessibleDescriber). The
    // form drops it before it frees its controls, so that a describer reading a derived form's
    // members is never asked once they are gone.
    const TAccessibleDescriber& AccessibleDescriber() const { return describer_; }
    const TAccessibleNarration& AccessibleNarration() const { return narration_; }

protected:
    // Runs OnCreate; the description of the derived form calls it when it is complete.
    void DoCreate();

    void PaintBackground(TCanvas& canvas) const override;
    void VisibleChanged() override;
    void BoundsChanged() override;
    void ColorChanged() override;

private:
    friend void SetAccessibleDescriber(TForm& form, TAccessibleDescriber describer);
    friend void SetAccessibleNarration(TForm& form, TAccessibleNarration narration);
    friend void backend::DensityChanged(TForm& form);
    void UpdateScrollRange();
    // The area the form's brush fills: the client area and, in a window smaller than the
    // controls' extent, the whole range its view scrolls over.
    TRect FaceRect() const;

    std::string caption_;
    int rangeWidth_ = 0, rangeHeight_ = 0;
    TBrush brush_;
    int modalResult_ = 0;
    TAccessibleDescriber describer_;
    TAccessibleNarration narration_;
};

}  // namespace vcl
