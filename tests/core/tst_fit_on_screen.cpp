// SPDX-License-Identifier: GPL-3.0-or-later
// A form's window on a screen: where designed when it fits the screen's work area, else moved
// and shrunk into it, never beyond its edges (a panel along the top, a monitor right of another).

#include "vcl/backend.h"
#include "vcl/graphics.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vcl {

bool operator==(const TRect& a, const TRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}
void PrintTo(const TRect& r, std::ostream* out) { *out << r.Left << ',' << r.Top << '-' << r.Right << ',' << r.Bottom; }

}  // namespace vcl

using namespace vcl;

TEST(FitOnScreen, MovesAndShrinksIntoTheWorkArea) {
    const TRect window{100, 50, 100 + 1169, 50 + 635};
    const struct {
        const char* what;
        TRect designed, area, placed;
    } cases[] = {
        {"fits", window, {0, 0, 1920, 1080}, window},
        {"fits exactly", {0, 0, 800, 600}, {0, 0, 800, 600}, {0, 0, 800, 600}},
        {"narrower screen", window, {0, 0, 1024, 768}, {0, 50, 1024, 685}},
        {"lower screen", window, {0, 0, 1366, 600}, {100, 0, 1269, 600}},
        {"smaller both ways", window, {0, 0, 800, 600}, {0, 0, 800, 600}},
        {"below a panel", {100, 10, 500, 310}, {0, 27, 1280, 800}, {100, 27, 500, 327}},
        {"past the right edge", {1000, 50, 1400, 350}, {0, 0, 1280, 800}, {880, 50, 1280, 350}},
        {"on a monitor right of another", window, {1920, 0, 2944, 768}, {1920, 50, 2944, 685}},
    };
    for (const auto& c : cases) EXPECT_EQ(backend::FitOnScreen(c.designed, c.area), c.placed) << c.what;
}
