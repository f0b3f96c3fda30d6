// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a program cannot use its display, as the layer finds it when it connects and while it
// runs. The program words it: the application object prints the program's one line and ends
// the process with exit code 1.

#include <string>
#include <vector>

namespace vcl {

// Why one platform (a way to reach a display: "xcb" for X11, "wayland", …) could not be used.
struct TPlatformProblem {
    enum class TCause {
        Unknown,       // no such platform
        NoDisplaySet,  // X11: DISPLAY is not set
        Refused,       // X11: the display turned the connection down (no key to it: sudo, another user)
        Unreachable,   // X11: no display server answers
        NoCompositor,  // Wayland: no compositor at the socket
        NotStarted,    // any other platform that did not start
    };
    TCause Cause;
    std::string Platform;
    // The display (DISPLAY) or the Wayland socket (WAYLAND_DISPLAY) it tried; empty when unset.
    std::string Place;
};

struct TDisplayFailure {
    enum class TKind {
        NoPlatform,     // no platform could be used: Problems names each tried, in order
        TooFewColours,  // the display has fewer than LeastDepth bits of colour
        ConnectionLost, // the display went away while the program ran
    };
    TKind Kind;
    std::string PlatformSetting;  // QT_QPA_PLATFORM as the user set it, or empty
    std::vector<TPlatformProblem> Problems;
    std::string Display;  // the display's name as the user gave it
    int Depth = 0;
    int LeastDepth = 0;
};

// The program's line for a failure (without the line end).
using TDisplayFailureWording = std::string (*)(const TDisplayFailure& failure);

}  // namespace vcl
