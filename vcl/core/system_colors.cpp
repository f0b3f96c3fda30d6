// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/system_colors.h"

#include <iterator>

namespace vcl {

namespace backend {

namespace {

using enum ColorRole;
// Answers which colour a role or a TColor stands for, using plain numbers instead of a toolkit's
// palette. RoleColor reads the Normal colour from a fixed table unless a source function has been
// installed, and ColorToRGB passes the system colours it knows through RoleColor, so an installed
// source changes those as well. SystemColors hands out the fixed table whatever source is set.
// Rows are found by the role's number, so they must stand in the order of ColorRole.
constexpr RoleColors kRoles[] = {
    {WindowText, "window-text", RGB(0x00, 0x00, 0x00), RGB(0xbe, 0xbe, 0xbe)},
    {Button, "button", RGB(0xef, 0xef, 0xef), RGB(0xef, 0xef, 0xef)},
    {Light, "light", RGB(0xff, 0xff, 0xff), RGB(0xff, 0xff, 0xff)},
    {Midlight, "midlight", RGB(0xca, 0xca, 0xca), RGB(0xca, 0xca, 0xca)},
    {Dark, "dark", RGB(0x9f, 0x9f, 0x9f), RGB(0xbe, 0xbe, 0xbe)},
    {Mid, "mid", RGB(0xb8, 0xb8, 0xb8), RGB(0xb8, 0xb8, 0xb8)},
    {Text, "text", RGB(0x00, 0x00, 0x00), RGB(0xbe, 0xbe, 0xbe)},
    {BrightText, "bright-text", RGB(0xff, 0xff, 0xff), RGB(0xff, 0xff, 0xff)},
    {ButtonText, "button-text", RGB(0x00, 0x00, 0x00), RGB(0xbe, 0xbe, 0xbe)},
    {Base, "base", RGB(0xff, 0xff, 0xff), RGB(0xef, 0xef, 0xef)},
    {Window, "window", RGB(0xef, 0xef, 0xef), RGB(0xef, 0xef, 0xef)},
    {Shadow, "shadow", RGB(0x76, 0x76, 0x76), RGB(0xb1, 0xb1, 0xb1)},
    {Highlight, "highlight", RGB(0x30, 0x8c, 0xc6), RGB(0x91, 0x91, 0x91)},
    {HighlightedText, "highlighted-text", RGB(0xff, 0xff, 0xff), RGB(0xff, 0xff, 0xff)},
    {Link, "link", RGB(0x00, 0x00, 0xff), RGB(0x00, 0x00, 0xff)},
    {LinkVisited, "link-visited", RGB(0xff, 0x00, 0xff), RGB(0xff, 0x00, 0xff)},
    {AlternateBase, "alternate-base", RGB(0xf7, 0xf7, 0xf7), RGB(0xf7, 0xf7, 0xf7)},
    {ToolTipBase, "tool-tip-base", RGB(0xff, 0xff, 0xdc), RGB(0xff, 0xff, 0xdc)},
    {ToolTipText, "tool-tip-text", RGB(0x00, 0x00, 0x00), RGB(0x00, 0x00, 0x00)},
    {PlaceholderText, "placeholder-text", RGB(0x00, 0x00, 0x00), RGB(0x00, 0x00, 0x00)},
};
// Takes PlaceholderText to be the last role, so a new role belongs before it, together with a row
// at the same place in the table.
static_assert(std::size(kRoles) == std::size_t(PlaceholderText) + 1, "a colour for every role");

constexpr bool InRoleOrder() {
    for (std::size_t i = 0; i < std::size(kRoles); ++i)
        if (kRoles[i].Role != ColorRole(i)) return false;
    return true;
}
static_assert(InRoleOrder(), "RoleColor finds a role by its place");

// Null means that the table above answers.
SystemColorSource systemSource = nullptr;

}  // namespace

std::span<const RoleColors> SystemColors() { return kRoles; }

// An installed source answers for every role, with no fallback to the table. Without one the role
// is used unchecked as an index, so it must be a declared enumerator.
TColor RoleColor(ColorRole role) { return systemSource ? systemSource(role) : kRoles[std::size_t(role)].Normal; }

void UseSystemColors(SystemColorSource source) { systemSource = source; }

}  // namespace backend

TColor ColorToRGB(TColor color) {
    // Only a top byte of 0xFF marks a system colour. Any other value just loses its top byte:
    // 0x02123456 gives 0x123456.
    if ((std::uint32_t(color) & 0xFF000000u) != 0xFF000000u) return color & 0x00FFFFFF;
    using enum backend::ColorRole;
    // The low byte alone picks the system colour: 0xFF00000F has 15 there and gives Button,
    // 0xEFEFEF when no source is installed.
    switch (color & 0xFF) {
    case 8: return backend::RoleColor(WindowText);
    case 15: return backend::RoleColor(Button);
    case 16: return backend::RoleColor(Dark);
    case 20: return backend::RoleColor(Light);
    case 21: return backend::RoleColor(Shadow);
    default: return clBlack;  // the window frame, and any other system colour
    }
}

}  // namespace vcl
