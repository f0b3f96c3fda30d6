// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paces news that can come faster than a listener can take it in, as a held + steps the count
// many times a second: at most one text per gap is said, and the last text offered is always
// said, at the end of its gap at the latest. A text that repeats the one before it within a gap
// (the same end of the count, key repeat after key repeat) is not said again. The clock is the
// caller's, so that a backend runs it on its own timer and a test on numbers.

#include <chrono>
#include <optional>
#include <string>

namespace vcl::backend {

class NewsPacer {
public:
    using Clock = std::chrono::steady_clock;
    explicit NewsPacer(Clock::duration gap = std::chrono::milliseconds(300)) : gap_(gap) {}

    // Offers text at now: returns it when it is to be said at once; otherwise it is held (in
    // place of any text held before) or dropped as a repeat.
    std::optional<std::string> Offer(std::string text, Clock::time_point now);
    // When the text held is to be said; none while nothing is held.
    std::optional<Clock::time_point> DueAt() const;
    // The text held, once it is due at now (it is then said: the next gap starts).
    std::optional<std::string> TakeDue(Clock::time_point now);

private:
    Clock::duration gap_;
    std::optional<Clock::time_point> lastSaid_, lastOffered_;
    std::string lastText_;
    std::optional<std::string> held_;
};

}  // namespace vcl::backend
