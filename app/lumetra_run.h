// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Lumetra does with its application object, on the desktop and in a page alike: the icon,
// the faces, the main window, and the loop.

#include "vcl/application.h"

namespace lumetra {

// Returns the exit code.
int RunLumetra(vcl::TApplication& application);

}  // namespace lumetra
