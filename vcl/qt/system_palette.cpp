// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_palette.h"

#include "qt_values.h"
#include "vcl/system_colors.h"

#include <iterator>

namespace vcl::detail {

namespace {

// The toolkit's role for each of the program's, in the order of backend::ColorRole.
constexpr QPalette::ColorRole kQtRoles[] = {
    QPalette::WindowText, QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Dark,
    QPalette::Mid, QPalette::Text, QPalette::BrightText, QPalette::ButtonText, QPalette::Base,
    QPalette::Window, QPalette::Shadow, QPalette::Highlight, QPalette::HighlightedText, QPalette::Link,
    QPalette::LinkVisited, QPalette::AlternateBase, QPalette::ToolTipBase, QPalette::ToolTipText,
    QPalette::PlaceholderText,
};
// NoRole, the one role without a colour of the program's, stays black.
static_assert(std::size(kQtRoles) + 1 == QPalette::NColorRoles, "a colour for every role");

}  // namespace

QPalette SystemPalette() {
    QPalette palette;
    for (const backend::RoleColors& r : backend::SystemColors()) {
        const QPalette::ColorRole role = kQtRoles[std::size_t(r.Role)];
        palette.setColor(QPalette::Active, role, ToQColor(r.Normal));
        palette.setColor(QPalette::Inactive, role, ToQColor(r.Normal));
        palette.setColor(QPalette::Disabled, role, ToQColor(r.Disabled));
    }
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::NoRole, Qt::black);
    return palette;
}

}  // namespace vcl::detail
