// SPDX-License-Identifier: GPL-3.0-or-later
#include "step_news.h"

#include "vcl/backend.h"

#include <memory>
#include <optional>
#include <utility>

namespace vcl {

namespace {

constexpr int kStepNewsGapMs = 300;

// Runs on the backend's timers, so that every backend paces alike and a test paces on the fake
// clock. gap runs from the last text said: while it runs, a new text is held (in place of the
// one held before). quiet runs from the last step: a burst is steps or texts less than a gap apart.
class StepNews {
public:
    void Offer(const TForm& form, std::string text) {
        const bool burst = gapRunning_ || quietRunning_;
        Start(Quiet(), quietRunning_);
        if (burst && text == (held_ ? held_->second : lastText_)) return;
        if (gapRunning_) {
            held_.emplace(&form, std::move(text));
            return;
        }
        held_.reset();
        Say(form, std::move(text));
    }

    std::optional<std::string> TakeHeld() {
        if (!held_) return std::nullopt;
        lastText_ = std::exchange(held_, std::nullopt)->second;
        Start(Gap(), gapRunning_);
        return lastText_;
    }

    void Forget(const TForm& form) {
        if (held_ && held_->first == &form) held_.reset();
    }

private:
    void Say(const TForm& form, std::string text) {
        lastText_ = text;
        Start(Gap(), gapRunning_);
        backend::TheBackend().Announce(form, std::move(text));
    }
    void GapOver() {
        gapRunning_ = false;
        if (!held_) return;
        auto [form, text] = std::exchange(held_, std::nullopt).value();
        Say(*form, std::move(text));
    }
    static void Start(backend::Timer& timer, bool& running) {
        timer.Start(kStepNewsGapMs);
        running = true;
    }
    // Made when first needed: the backend is up by then.
    backend::Timer& Gap() {
        if (!gap_) gap_ = backend::TheBackend().CreateTimer([this] { GapOver(); });
        return *gap_;
    }
    backend::Timer& Quiet() {
        if (!quiet_) quiet_ = backend::TheBackend().CreateTimer([this] { quietRunning_ = false; });
        return *quiet_;
    }

    std::unique_ptr<backend::Timer> gap_, quiet_;
    bool gapRunning_ = false, quietRunning_ = false;
    std::string lastText_;
    std::optional<std::pair<const TForm*, std::string>> held_;
};

StepNews& News() {
    // Never destroyed: its timers are the backend's, which may be gone before static objects are.
    static auto& news = *new StepNews;
    return news;
}

}  // namespace

void detail::NarrateStep(const TForm& form, std::string text) { News().Offer(form, std::move(text)); }

void detail::AnnounceAfterSteps(const TForm& form, std::string text) {
    if (auto held = News().TakeHeld()) backend::TheBackend().Announce(form, std::move(*held));
    backend::TheBackend().Announce(form, std::move(text));
}

void detail::ForgetStepNews(const TForm& form) { News().Forget(form); }

std::optional<std::string> backend::TakeHeldStepNews() { return News().TakeHeld(); }

}  // namespace vcl
