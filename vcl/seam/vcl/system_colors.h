// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system colours the window is designed in: the light grey palette it was drawn against,
// fixed in the program. No desktop theme, dark or light, and no browser reaches them, so every
// backend shows the same faces, text and bevels; ColorToRGB resolves the system colours from it.
// Only a desktop whose user asked for its own colours (Windows' high contrast) has the backend
// supply them in their stead (UseSystemColors).

#include "vcl/graphics.h"

#include <span>

namespace vcl::backend {

// The parts of a window's look that take a colour of their own.
enum class ColorRole {
    WindowText, Button, Light, Midlight, Dark, Mid, Text, BrightText, ButtonText, Base, Window, Shadow,
    Highlight, HighlightedText, Link, LinkVisited, AlternateBase, ToolTipBase, ToolTipText, PlaceholderText,
};

struct RoleColors {
    ColorRole Role;
    const char* Name;  // lower case, words joined by '-': "button-text"
    TColor Normal;     // in active and inactive windows alike
    TColor Disabled;
};

// Every role once, in the order of ColorRole.
std::span<const RoleColors> SystemColors();
// The colour of a role: the designed one, or the system's own while the backend supplies them.
TColor RoleColor(ColorRole role);
// The backend supplies the system's colour of each role from now on; nullptr: the designed
// palette again.
using SystemColorSource = TColor (*)(ColorRole role);
void UseSystemColors(SystemColorSource source);

}  // namespace vcl::backend
