// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a program cannot use its display, as the layer finds it when it connects and while it
// runs. The program words it: the application object prints the program's one line and ends
// the process with exit code 1.

#include <string>
#include <vector>

namespace vcl {

// Why one platform (a way to reach a display, by the backend's name for it) could not be used.
struct TPlatformProblem {
    enum class TCause {
        Unknown,          // no such platform
        NoDisplayNamed,   // the platform has no display named to connect to
        Refused,          // the display turned the connection down (no right to it: another user's)
        Unreachable,      // no display server answers at the display named
        NoServerRunning,  // the platform's display server runs nowhere it looks (Place: where it looked)
        NotStarted,       // any other platform that did not start
    };
    TCause Cause;
    std::string Platform;
    // The display, or the place of the display server, that it tried; empty when none is named.
    std::string Place;
};

struct TDisplayFailure {
    enum class TKind {
        NoPlatform,     // no platform could be used: Problems names each tried, in order
        TooFewColours,  // the display has fewer than LeastDepth bits of colour
        ConnectionLost, // the display went away while the program ran
    };
    TKind Kind;
    std::string PlatformSetting;  // the platforms to try as the user set them, or empty
    std::vector<TPlatformProblem> Problems;
    std::string Display;  // the display's name as the user gave it
    int Depth = 0;
    int LeastDepth = 0;
};

// The program's line for a failure (without the line end).
using TDisplayFailureWording = std::string (*)(const TDisplayFailure& failure);

}  // namespace vcl
