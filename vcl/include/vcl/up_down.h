// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TUpDown: a pair of vertical arrows that steps Position by one between Min and Max.
//
// Its click event keeps a strict contract: it fires once after each step the user makes (a
// click on an arrow, and every repeated step while an arrow is held down); each step moves
// Position by exactly one, with no acceleration; Position already holds the new value when the
// event fires; a step past Min or Max changes nothing and fires nothing (it does not wrap
// round); setting Position from the program fires nothing; a disabled up-down takes no input.

#include "vcl/control.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vcl {

namespace backend {
class Timer;
}

enum class TUDBtnType { btNext, btPrev };
using TUDClickEvent = std::function<void(TObject* sender, TUDBtnType button)>;

class TUpDown : public TWinControl {
public:
    // While an arrow is held: the first repeat after this delay, then one step per interval.
    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatIntervalMs = 100;

    explicit TUpDown(TComponent* owner);
    ~TUpDown() override;
    bool AcceptsFocus() const override { return false; }
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::SpinBox; }

    std::int16_t Min() const { return min_; }
    void SetMin(std::int16_t value);
    std::int16_t Max() const { return max_; }
    void SetMax(std::int16_t value);
    std::int16_t Position() const { return position_; }
    // Kept within Min..Max; fires no event.
    void SetPosition(std::int16_t value);
    // Whether the keys + and - step it, wherever the focus is on its form (see TForm).
    bool PlusMinusKeys() const { return plusMinusKeys_; }
    void SetPlusMinusKeys(bool value) { plusMinusKeys_ = value; }

    // One step as a click on an arrow makes it: moves Position and fires OnClick if it changed.
    void Step(TUDBtnType button);
    // Whether the last step by the user went up (also one that stopped at an end).
    bool LastStepUp() const { return lastStepUp_; }

    // The pointer on the arrows, as the native window reports it. The left button went down on
    // an arrow: it steps once, and again at the repeat rate while the button is held. The
    // pointer moved, or left the control (nullopt): while it is off the held arrow the steps
    // pause, and they go on when it comes back. The left button went up, wherever, or the window
    // can no longer be held (hidden, disabled): the hold ends.
    void ArrowPressed(TUDBtnType arrow);
    void PointerOver(std::optional<TUDBtnType> arrow);
    void ArrowReleased();
    // The arrow to draw pressed: the held one while the pointer is over it.
    std::optional<TUDBtnType> ShownPressed() const { return overHeld_ ? held_ : std::nullopt; }

    // + and - step it when PlusMinusKeys is set.
    bool AnswersDialogKey(TDialogKey key, char = 0) const override {
        return plusMinusKeys_ && (key == TDialogKey::Plus || key == TDialogKey::Minus);
    }
    void DialogKey(TDialogKey key) override { Step(key == TDialogKey::Plus ? TUDBtnType::btNext : TUDBtnType::btPrev); }

    std::string AccessibleValue() const override { return std::to_string(position_); }
    std::vector<TAccessibleAction> AccessibleActions() const override {
        return {TAccessibleAction::Increase, TAccessibleAction::Decrease};
    }
    void DoAccessibleAction(TAccessibleAction action) override {
        Step(action == TAccessibleAction::Increase ? TUDBtnType::btNext : TUDBtnType::btPrev);
    }

    TUDClickEvent OnClick;

protected:
    void VisibleChanged() override;
    void EnabledChanged() override;

private:
    void Repeat();

    std::int16_t min_ = 0, max_ = 100, position_ = 0;
    bool plusMinusKeys_ = false;
    bool lastStepUp_ = false;
    std::optional<TUDBtnType> held_;
    bool overHeld_ = false;
    std::unique_ptr<backend::Timer> repeat_;  // made at the first press
};

}  // namespace vcl
