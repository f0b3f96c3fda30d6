// SPDX-License-Identifier: GPL-3.0-or-later
#include "high_contrast.h"

#include "vcl/system_colors.h"

#include "win32_api.h"

#include <iterator>

namespace vcl::win32 {

namespace {

// The system colour Windows draws each part of a window's look in.
TColor SystemRoleColour(backend::ColorRole role) {
    using enum backend::ColorRole;
    static constexpr int kIndex[] = {
        COLOR_WINDOWTEXT,    // WindowText
        COLOR_BTNFACE,       // Button
        COLOR_BTNHIGHLIGHT,  // Light
        COLOR_3DLIGHT,       // Midlight
        COLOR_BTNSHADOW,     // Dark
        COLOR_BTNSHADOW,     // Mid
        COLOR_WINDOWTEXT,    // Text
        COLOR_HIGHLIGHTTEXT, // BrightText
        COLOR_BTNTEXT,       // ButtonText
        COLOR_WINDOW,        // Base
        COLOR_BTNFACE,       // Window
        COLOR_3DDKSHADOW,    // Shadow
        COLOR_HIGHLIGHT,     // Highlight
        COLOR_HIGHLIGHTTEXT, // HighlightedText
        COLOR_HOTLIGHT,      // Link
        COLOR_HOTLIGHT,      // LinkVisited
        COLOR_WINDOW,        // AlternateBase
        COLOR_INFOBK,        // ToolTipBase
        COLOR_INFOTEXT,      // ToolTipText
        COLOR_GRAYTEXT,      // PlaceholderText
    };
    static_assert(std::size(kIndex) == std::size_t(PlaceholderText) + 1, "a system colour for every role");
    // A COLORREF and a TColor both hold red in the low byte.
    return TColor(GetSysColor(kIndex[std::size_t(role)]));
}

}  // namespace

bool HighContrastOn() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) && (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

void FollowSystemColours(bool highContrast) { backend::UseSystemColors(highContrast ? &SystemRoleColour : nullptr); }

}  // namespace vcl::win32
