// SPDX-License-Identifier: GPL-3.0-or-later
// The XPM decoding every backend draws the glyphs and the icon with: the buttons' glyphs with
// their key colour made transparent, and images that do not decode giving no pixels rather
// than reading past their rows.

#include "vcl/glyphs.h"
#include "vcl/xpm_pixels.h"

#include <gtest/gtest.h>

#include <array>

using namespace vcl;

namespace {

std::array<int, 4> Pixel(const XpmPixels& p, int x, int y) {
    const std::size_t at = (std::size_t(y) * std::size_t(p.Width) + std::size_t(x)) * 4;
    return {p.Rgba[at], p.Rgba[at + 1], p.Rgba[at + 2], p.Rgba[at + 3]};
}

}  // namespace

TEST(XpmPixels, GlyphKeyColourIsTransparent) {
    const XpmPixels ok = DecodeXpm(glyphs::kOk, XpmKey::BottomLeft);
    ASSERT_EQ(ok.Width, 36);
    ASSERT_EQ(ok.Height, 18);
    EXPECT_EQ(Pixel(ok, 0, 17)[3], 0);                               // the key colour
    EXPECT_EQ(Pixel(ok, 3, 8), (std::array<int, 4>{0x40, 0xE0, 0x40, 255}));  // 'l' of the check mark
    // Without the key, olive stays olive; "None" is transparent either way.
    EXPECT_EQ(Pixel(DecodeXpm(glyphs::kOk, XpmKey::None), 0, 17), (std::array<int, 4>{0x80, 0x80, 0x00, 255}));
    const char* const withNone[] = {"2 1 2 1", ". c None", "x c #0000FF", ".x"};
    const XpmPixels none = DecodeXpm(withNone, XpmKey::None);
    EXPECT_EQ(Pixel(none, 0, 0)[3], 0);
    EXPECT_EQ(Pixel(none, 1, 0), (std::array<int, 4>{0, 0, 255, 255}));
}

TEST(XpmPixels, MalformedImagesGiveNoPixels) {
    const char* const shortRow[] = {"3 1 1 1", ". c #000000", ".."};
    const char* const unknownColour[] = {"2 1 1 1", ". c #000000", ".y"};
    const char* const badHeader[] = {"2 x 1 1", ". c #000000", ".."};
    const char* const shortHeader[] = {"2 1 1", ". c #000000", ".."};
    const char* const noColourKey[] = {"2 1 1 1", ". #000000", ".."};
    const char* const huge[] = {"100000 1 1 1", ". c #000000", ".."};
    for (const char* const* xpm : {shortRow, unknownColour, badHeader, shortHeader, noColourKey, huge}) {
        const XpmPixels pixels = DecodeXpm(xpm, XpmKey::BottomLeft);
        EXPECT_EQ(pixels.Width, 0) << xpm[0];
        EXPECT_TRUE(pixels.Rgba.empty()) << xpm[0];
    }
}
