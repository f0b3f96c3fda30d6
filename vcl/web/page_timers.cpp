// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_timers.h"

#include "page_dom.h"

#include <unordered_map>
#include <utility>

namespace vcl::web {

namespace {

// Each timer registers itself under its own number while it lives, so the bare number the page
// calls back with leads to the timer's handler.
class PageTimer;
std::unordered_map<int, PageTimer*>& Timers() {
    static std::unordered_map<int, PageTimer*> timers;
    return timers;
}

class PageTimer : public backend::Timer {
public:
    explicit PageTimer(std::function<void()> elapsed) : elapsed_(std::move(elapsed)) { Timers().emplace(id_, this); }
    ~PageTimer() override {
        Stop();
        // From here a late call with this number finds no entry and does nothing.
        Timers().erase(id_);
    }
    void Start(int ms) override { page::StartTimer(id_, ms); }
    void Stop() override { page::StopTimer(id_); }
    void Elapsed() const { elapsed_(); }

private:
    static inline int next_ = 0;
    // Numbers start at 1 and are not reused for later timers, so a late call cannot reach a newer
    // one.
    const int id_ = ++next_;
    std::function<void()> elapsed_;
};

}  // namespace

std::unique_ptr<backend::Timer> MakeTimer(std::function<void()> elapsed) {
    return std::make_unique<PageTimer>(std::move(elapsed));
}

void TimerElapsed(int id) {
    if (const auto found = Timers().find(id); found != Timers().end()) found->second->Elapsed();
}

}  // namespace vcl::web
