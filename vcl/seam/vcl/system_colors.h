// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system colours the window is designed in: the light grey palette it was drawn against,
// fixed in the program. No desktop theme, dark or light, and no browser reaches them, so every
// backend shows the same faces, text and bevels; ColorToRGB resolves the system colours from it.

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
inline TColor RoleColor(ColorRole role) { return SystemColors()[std::size_t(role)].Normal; }

}  // namespace vcl::backend
