// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/news_pacer.h"

#include <utility>

namespace vcl::backend {

std::optional<std::string> NewsPacer::Offer(std::string text, Clock::time_point now) {
    // A burst: texts offered, or said, less than a gap apart.
    const bool burst = (lastOffered_ && now - *lastOffered_ < gap_) || (lastSaid_ && now - *lastSaid_ < gap_);
    lastOffered_ = now;
    // The same words again in one burst: what was said (or is about to be) still holds.
    if (burst && text == (held_ ? *held_ : lastText_)) return std::nullopt;
    if (!lastSaid_ || now - *lastSaid_ >= gap_) {
        held_.reset();
        lastSaid_ = now;
        lastText_ = text;
        return text;
    }
    held_ = std::move(text);
    return std::nullopt;
}

std::optional<NewsPacer::Clock::time_point> NewsPacer::DueAt() const {
    if (!held_) return std::nullopt;
    return *lastSaid_ + gap_;
}

std::optional<std::string> NewsPacer::TakeDue(Clock::time_point now) {
    if (!held_ || now < *lastSaid_ + gap_) return std::nullopt;
    lastSaid_ = now;
    lastText_ = std::exchange(held_, std::nullopt).value();
    return lastText_;
}

}  // namespace vcl::backend
