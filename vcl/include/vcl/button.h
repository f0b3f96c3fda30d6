// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TButton: a push button. A click, by mouse or key, first stores the button's ModalResult in its
// form (when not 0) and then runs OnClick with the button as Sender. The form's Enter key clicks
// the Default button, its Esc key the Cancel button (see TForm).

#include "vcl/control.h"

#include <string>

namespace vcl {

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Default() const { return default_; }
    void SetDefault(bool value);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int value) { modalResult_ = value; }

    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::PushButton; }
    // The caption as shown: "&&" shows one ampersand, a single "&" marks the accelerator.
    std::string AccessibleCaption() const override;

    // The letter marked by "&" in the caption, in lower case, or 0.
    char Accelerator() const override;

    // What a click does; the mouse, Enter, Space and the accelerator key all come here.
    virtual void Click();

    // Enter while it has the focus, and as the Default button; Esc as the Cancel button; its
    // accelerator letter: each clicks it.
    bool AnswersDialogKey(TDialogKey key, char letter = 0) const override;
    void DialogKey(TDialogKey) override { Click(); }
    std::vector<TAccessibleAction> AccessibleActions() const override { return {TAccessibleAction::Press}; }
    void DoAccessibleAction(TAccessibleAction) override { Click(); }

    // Whether the button shows a glyph left of its caption (a bitmap button does), and the gap
    // between the two, in pixels.
    virtual bool HasGlyph() const { return false; }
    static constexpr int kGlyphSpacing = 4;
    // Whether the button shows the extra frame that marks it as the one Enter would click: only
    // a bitmap button does; a plain button's face never changes with the Enter key's target.
    bool ShowsEnterFrame() const;

    TNotifyEvent OnClick;

private:
    std::string caption_;
    bool default_ = false;
    bool cancel_ = false;
    int modalResult_ = 0;
};

}  // namespace vcl
