// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_palette.h"

#include <iterator>

namespace vcl::detail {

namespace {

// The light grey palette of the Fusion style, which the window's look was designed against.
// Written out rather than asked of the style: the style's own palette follows the platform
// theme, and under a dark desktop theme it turns dark.
struct RoleColors {
    QPalette::ColorRole role;
    QRgb normal;    // active and inactive windows alike
    QRgb disabled;
};
const RoleColors kRoles[] = {
    {QPalette::WindowText, 0x000000, 0xbebebe},
    {QPalette::Button, 0xefefef, 0xefefef},
    {QPalette::Light, 0xffffff, 0xffffff},
    {QPalette::Midlight, 0xcacaca, 0xcacaca},
    {QPalette::Dark, 0x9f9f9f, 0xbebebe},
    {QPalette::Mid, 0xb8b8b8, 0xb8b8b8},
    {QPalette::Text, 0x000000, 0xbebebe},
    {QPalette::BrightText, 0xffffff, 0xffffff},
    {QPalette::ButtonText, 0x000000, 0xbebebe},
    {QPalette::Base, 0xffffff, 0xefefef},
    {QPalette::Window, 0xefefef, 0xefefef},
    {QPalette::Shadow, 0x767676, 0xb1b1b1},
    {QPalette::Highlight, 0x308cc6, 0x919191},
    {QPalette::HighlightedText, 0xffffff, 0xffffff},
    {QPalette::Link, 0x0000ff, 0x0000ff},
    {QPalette::LinkVisited, 0xff00ff, 0xff00ff},
    {QPalette::AlternateBase, 0xf7f7f7, 0xf7f7f7},
    {QPalette::NoRole, 0x000000, 0x000000},
    {QPalette::ToolTipBase, 0xffffdc, 0xffffdc},
    {QPalette::ToolTipText, 0x000000, 0x000000},
    {QPalette::PlaceholderText, 0x000000, 0x000000},
};
static_assert(std::size(kRoles) == QPalette::NColorRoles, "a colour for every role");

}  // namespace

QPalette SystemPalette() {
    QPalette palette;
    for (const RoleColors& r : kRoles) {
        palette.setColor(QPalette::Active, r.role, QColor(r.normal));
        palette.setColor(QPalette::Inactive, r.role, QColor(r.normal));
        palette.setColor(QPalette::Disabled, r.role, QColor(r.disabled));
    }
    return palette;
}

}  // namespace vcl::detail
