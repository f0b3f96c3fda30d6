// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lumetra's line when it cannot use a display: one German sentence that names the cause and
// what to do about it.

#include "vcl/display_failure.h"

#include <string>

namespace lumetra {

std::string DisplayFailureLine(const vcl::TDisplayFailure& failure);

}  // namespace lumetra
