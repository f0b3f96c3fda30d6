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
#include <string>

namespace vcl {

enum class TUDBtnType { btNext, btPrev };
using TUDClickEvent = std::function<void(TObject* sender, TUDBtnType button)>;

class TUpDown : public TWinControl {
public:
    // While an arrow is held: the first repeat after this delay, then one step per interval.
    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatIntervalMs = 100;

    explicit TUpDown(TComponent* owner);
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

private:
    std::int16_t min_ = 0, max_ = 100, position_ = 0;
    bool plusMinusKeys_ = false;
    bool lastStepUp_ = false;
};

}  // namespace vcl
