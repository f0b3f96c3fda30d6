// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's timers on the page: each a number the page's setTimeout calls back with.

#include "vcl/backend.h"

#include <functional>
#include <memory>

namespace vcl::web {

std::unique_ptr<backend::Timer> MakeTimer(std::function<void()> elapsed);
// The page's call for the timer of this number (gone timers are ignored).
void TimerElapsed(int id);

}  // namespace vcl::web
