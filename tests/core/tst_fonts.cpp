// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts behind the font descriptions: one per face, height and style, each text measured once
// in it, and all of them loaded again, with the program's own faces, once those are registered.

#include "fake_backend.h"
#include "font_registry.h"
#include "vcl/graphics.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace vcl;
using vcl::testing::FontLog;
using Lines = std::vector<std::string>;

namespace {

TFont Font(const char* name, int height, TFontStyles style = 0) {
    TFont font;
    font.SetName(name);
    font.SetHeight(height);
    font.SetStyle(style);
    return font;
}

// The program's faces, as the program keeps them: static data.
constexpr std::array<TFontFace, 1> kFaces{{{"Courier New", "Lumetra Mono", {}}}};

}  // namespace

TEST(Fonts, OneFontPerFaceHeightAndStyleEachTextMeasuredOnce) {
    detail::RegisterFaces({});
    FontLog().clear();
    TFont red = Font("Arial", -12);
    red.SetColor(clRed);
    const TFont blue = Font("Arial", -12);
    EXPECT_EQ(TextExtent(red, "Bit").Width, 3 * vcl::testing::kCharWidth);
    EXPECT_EQ(TextExtent(blue, "Bit").Height, vcl::testing::kLineHeight);
    TextExtent(blue, "Byte");
    TextExtent(Font("Arial", -12, unsigned(TFontStyle::fsBold)), "Bit");
    TextExtent(Font("Arial", 0), "Bit");  // never below one pixel
    EXPECT_EQ(FontLog(), (Lines{"Load Arial 12", "Measure 'Bit' in Arial", "Measure 'Byte' in Arial",
                                       "Load Arial 12 bold", "Measure 'Bit' in Arial", "Load Arial 1",
                                       "Measure 'Bit' in Arial"}));
}

// A text measured before the program's faces are known would otherwise keep a fallback face's
// width for the whole run.
TEST(Fonts, RegisteringTheFacesLoadsEveryFontAgainWithTheOwnFace) {
    detail::RegisterFaces({});
    const TFont mono = Font("Courier New", -19, unsigned(TFontStyle::fsBold));
    const TFont sans = Font("Arial", -11);
    TextExtent(mono, "0");
    TextExtent(sans, "0");
    FontLog().clear();
    detail::RegisterFaces(kFaces);
    TextExtent(mono, "0");
    TextExtent(sans, "0");
    TextExtent(mono, "0");
    EXPECT_EQ(FontLog(), (Lines{"Load Courier New 19 bold as Lumetra Mono", "Measure '0' in Courier New",
                                       "Load Arial 11", "Measure '0' in Arial"}));
    detail::RegisterFaces({});
}
