// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32_timer.h"

#include <unordered_map>
#include <utility>

namespace vcl::win32 {

namespace {

// One-shot timers called back from the message loop. The callback gets an id but no object, so
// Start enters the timer in a map under the id SetTimer returned, Elapsed looks it up there, and
// Stop, which the destructor also calls, takes it out.
class LoopTimer;

// The running timers by their Win32 id.
std::unordered_map<UINT_PTR, LoopTimer*>& Running() {
    static std::unordered_map<UINT_PTR, LoopTimer*> running;
    return running;
}

class LoopTimer : public backend::Timer {
public:
    explicit LoopTimer(std::function<void()> elapsed) : elapsed_(std::move(elapsed)) {}
    ~LoopTimer() override { Stop(); }

    void Start(int ms) override {
        Stop();
        id_ = SetTimer(nullptr, 0, UINT(ms > 0 ? ms : USER_TIMER_MINIMUM), Elapsed);
        if (id_) Running()[id_] = this;
    }
    void Stop() override {
        if (!id_) return;
        KillTimer(nullptr, id_);
        Running().erase(id_);
        id_ = 0;
    }

private:
    static void CALLBACK Elapsed(HWND, UINT, UINT_PTR id, DWORD) {
        const auto found = Running().find(id);
        // A tick already queued when Stop ran finds no entry and is dropped.
        if (found == Running().end()) return;
        LoopTimer& timer = *found->second;
        // Stopped before the call, so that elapsed_ may Start it again; a Stop afterwards would
        // kill the new run.
        timer.Stop();  // once
        timer.elapsed_();
    }

    std::function<void()> elapsed_;
    UINT_PTR id_ = 0;
};

}  // namespace

std::unique_ptr<backend::Timer> MakeTimer(std::function<void()> elapsed) {
    return std::make_unique<LoopTimer>(std::move(elapsed));
}

}  // namespace vcl::win32
