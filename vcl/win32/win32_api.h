// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Win32's headers for the backend, after the layer's own: windows.h names some functions by
// macros (CreateWindow, TextOut) that would rename the layer's members of those names.

#include "vcl/backend.h"
#include "vcl/graphics.h"

#include <windows.h>

#undef CreateWindow
#undef TextOut
