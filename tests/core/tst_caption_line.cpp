// SPDX-License-Identifier: GPL-3.0-or-later
// The caption line of labels and static texts: measured when its text or font changes, painted
// over its filled rectangle, left-aligned or centred by the width it was measured at.

#include "fake_backend.h"
#include "vcl/caption_line.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;

TEST(CaptionLine, PlacesTheTextByItsAlignment) {
    const struct { TAlignment alignment; int width; const char* text; const char* drawn; } cases[] = {
        {TAlignment::taLeftJustify, 40, "Bit", "TextOut 0 0 'Bit'"},
        {TAlignment::taCenter, 40, "Bit", "TextOut 9 0 'Bit'"},       // (40 - 21) / 2
        {TAlignment::taCenter, 41, "Bits", "TextOut 6 0 'Bits'"},     // (41 - 28) / 2
        {TAlignment::taCenter, 10, "Wert 2", "TextOut -16 0 'Wert 2'"},  // wider than its room
    };
    for (const auto& c : cases) {
        detail::CaptionLine line;
        line.SetAlignment(c.alignment);
        EXPECT_TRUE(line.SetText(c.text));
        EXPECT_FALSE(line.SetText(c.text));
        const TTextExtent extent = line.Measure(TFont());
        EXPECT_EQ(extent.Width, int(std::string(c.text).size()) * kCharWidth);
        EXPECT_EQ(extent.Height, kLineHeight);
        RecordingCanvas canvas;
        line.Paint(canvas, {0, 0, c.width, kLineHeight}, clYellow, TFont());
        const std::vector<std::string> expected{"FillRect 0 0 " + std::to_string(c.width) + " 13 #00ffff", c.drawn};
        EXPECT_EQ(canvas.Calls, expected) << c.text;
    }
}
