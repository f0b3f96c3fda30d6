// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/up_down.h"

#include "handler_call.h"
#include "step_news.h"
#include "vcl/backend.h"

#include <algorithm>
#include <utility>

namespace vcl {

// Keeps a count between two limits and steps it while an arrow is held. A press steps once at once
// and starts a timer, whose Repeat takes further steps until ArrowReleased stops it; hiding or
// disabling the control ends the hold the same way. Each step goes through Step, which tells the
// backend, then the screen reader, and then OnClick. The timer may run only while held_ is set,
// because Repeat reads it unchecked.
TUpDown::TUpDown(TComponent* owner) : TWinControl(owner) {
    Attach(backend::TheBackend().CreateWindow(backend::WindowKind::UpDown, *this));
    SetBounds(0, 0, 17, 25);
}

TUpDown::~TUpDown() = default;

void TUpDown::SetMin(std::int16_t value) {
    min_ = value;
    position_ = std::max(position_, min_);
}

void TUpDown::SetMax(std::int16_t value) {
    max_ = value;
    position_ = std::min(position_, max_);
}

void TUpDown::SetPosition(std::int16_t value) {
    // std::clamp needs its limits in order, so a maximum below the minimum counts as the minimum:
    // with 5 and 3 the position becomes 5.
    const std::int16_t before = std::exchange(position_, std::clamp(value, min_, std::max(min_, max_)));
    if (position_ != before) backend::TheBackend().PositionChanged(*this);
}

namespace {

// A user's step is news for a screen reader, in the form's words.
void TellStep(const TUpDown& upDown, bool moved) {
    if (const TForm* form = upDown.ParentForm()) detail::NarrateStep(*form, backend::SteppedNarration(upDown, moved));
}

}  // namespace

void TUpDown::Step(TUDBtnType button) {
    const int step = button == TUDBtnType::btNext ? 1 : -1;
    lastStepUp_ = step > 0;
    // Computed as int, so a step up from 32767 is clamped as 32768 rather than wrapping round.
    const int next = std::clamp(position_ + step, int(min_), int(std::max(min_, max_)));
    backend::Backend& backend = backend::TheBackend();
    // At an end the attempt is still told as news, but PositionChanged and OnClick are left out.
    if (next == position_) {
        backend.Stepped(*this, false);
        TellStep(*this, false);
        return;
    }
    position_ = std::int16_t(next);
    backend.PositionChanged(*this);
    backend.Stepped(*this, true);
    TellStep(*this, true);
    detail::Invoke([&] {
        if (OnClick) OnClick(this, button);
    });
}

void TUpDown::ArrowPressed(TUDBtnType arrow) {
    if (held_ || !Enabled()) return;
    held_ = arrow;
    overHeld_ = true;
    Invalidate();
    if (!repeat_) repeat_ = backend::TheBackend().CreateTimer([this] { Repeat(); });
    repeat_->Start(kRepeatDelayMs);
    Step(arrow);
}

void TUpDown::PointerOver(std::optional<TUDBtnType> arrow) {
    // Goes on only when the pointer has crossed the held arrow's edge, so moves within it cause no
    // repainting.
    if (!held_ || (arrow == held_) == overHeld_) return;
    overHeld_ = !overHeld_;
    Invalidate();
}

void TUpDown::ArrowReleased() {
    if (!held_) return;
    repeat_->Stop();
    held_.reset();
    overHeld_ = false;
    Invalidate();
}

// The timer runs on while the pointer is off the held arrow, so that the steps go on at the
// same rate when it comes back.
void TUpDown::Repeat() {
    // Started before the step because OnClick may disable or hide the control; ArrowReleased then
    // stops the timer, and a later start would set it going again with held_ empty.
    repeat_->Start(kRepeatIntervalMs);
    if (overHeld_) Step(*held_);
}

void TUpDown::VisibleChanged() {
    TWinControl::VisibleChanged();
    if (!Visible()) ArrowReleased();
}

void TUpDown::EnabledChanged() {
    TWinControl::EnabledChanged();
    if (!Enabled()) ArrowReleased();
}

}  // namespace vcl
