// SPDX-License-Identifier: GPL-3.0-or-later
// The window's colours under Windows' high contrast, in a Wine prefix of its own: the system's
// colours are set to a black scheme and high contrast is turned on, as the user does, before the
// program starts. The window must then resolve its system colours to the system's, and to the
// designed palette once high contrast is off. Where Wine does not keep the high-contrast setting,
// the backend's switch is thrown directly, and the program says so.

#include "high_contrast.h"
#include "win32_api.h"
#include "vcl/application.h"
#include "vcl/system_colors.h"

#include <cstdio>
#include <iterator>

namespace {

struct Expected {
    const char* name;
    vcl::TColor color;
    int index;  // the system colour it follows under high contrast
};

int Check(const char* when, bool system) {
    static constexpr Expected kColors[] = {{"clBtnFace", vcl::clBtnFace, COLOR_BTNFACE},
                                           {"clWindowText", vcl::clWindowText, COLOR_WINDOWTEXT},
                                           {"clBtnHighlight", vcl::clBtnHighlight, COLOR_BTNHIGHLIGHT},
                                           {"clBtnShadow", vcl::clBtnShadow, COLOR_BTNSHADOW}};
    using enum vcl::backend::ColorRole;
    static constexpr vcl::backend::ColorRole kRoles[] = {Button, WindowText, Light, Dark};
    int faults = 0;
    for (std::size_t i = 0; i < std::size(kColors); ++i) {
        const vcl::TColor want = system ? vcl::TColor(GetSysColor(kColors[i].index))
                                        : vcl::backend::SystemColors()[std::size_t(kRoles[i])].Normal;
        const vcl::TColor got = vcl::ColorToRGB(kColors[i].color);
        if (got != want) {
            std::printf("FAIL %s: %s is %06x, not %06x\n", when, kColors[i].name, unsigned(got), unsigned(want));
            ++faults;
        }
    }
    return faults;
}

}  // namespace

int main(int argc, char** argv) {
    // A scheme like Windows' "high contrast black", unlike the designed palette in every part.
    const int parts[] = {COLOR_BTNFACE, COLOR_WINDOWTEXT, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, COLOR_BTNTEXT, COLOR_WINDOW};
    const COLORREF scheme[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 0), RGB(0, 255, 0), RGB(255, 255, 255), RGB(0, 0, 0)};
    SetSysColors(int(std::size(parts)), parts, scheme);
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    contrast.dwFlags = HCF_HIGHCONTRASTON;
    SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof contrast, &contrast, 0);

    int faults = Check("before the program starts", false);
    vcl::TApplication application(argc, argv);
    if (vcl::win32::HighContrastOn()) {
        std::puts("high contrast on in the prefix: the program found it itself");
    } else {
        std::puts("Wine keeps no high-contrast setting: the backend's switch is thrown directly");
        vcl::win32::FollowSystemColours(true);
    }
    faults += Check("under high contrast", true);
    vcl::win32::FollowSystemColours(false);
    faults += Check("with high contrast off", false);
    std::puts(faults ? "FAILED" : "passed");
    return faults ? 1 : 0;
}
