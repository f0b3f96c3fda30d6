// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The news of a user's step of an up-down, paced for a listener: a held + steps the count many
// times a second, and a screen reader told each step would fall ever further behind.

#include <string>

namespace vcl {

class TForm;

namespace detail {

// Tells the news of a user's step on the form (backend::SteppedNarration) through the backend's
// Announce: at most one text per gap of kStepNewsGapMs, the last text always (at the end of its
// gap at the latest), and a text that repeats the one before it in a burst of steps (an end of
// the count, key repeat after key repeat) only once.
void NarrateStep(const TForm& form, std::string text);
// Tells other news through the backend's Announce, after the step's news still waiting: that is
// older, and the last word is to be the newest state.
void AnnounceAfterSteps(const TForm& form, std::string text);
// The form goes: news held for it is dropped.
void ForgetStepNews(const TForm& form);

}  // namespace detail
}  // namespace vcl
