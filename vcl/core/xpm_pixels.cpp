// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/xpm_pixels.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <map>
#include <span>
#include <string>

namespace vcl {

namespace {

// The numbers at the start of text, separated by spaces, into values; false if there are fewer.
// (By hand rather than by sscanf, which alone would be a tenth of the page's code.)
bool ReadNumbers(const char* text, std::span<int> values) {
    // Marks the bound for from_chars, which takes a range rather than a terminated string.
    const char* end = text + std::strlen(text);
    for (int& value : values) {
        while (text < end && *text == ' ') ++text;
        // from_chars does not skip leading spaces, hence the loop above. Anything after the last
        // number wanted is ignored.
        const auto [next, error] = std::from_chars(text, end, value);
        if (error != std::errc()) return false;
        text = next;
    }
    return true;
}

}  // namespace

// Turns an XPM image into rows of four-byte RGBA pixels, top row first. The first string holds
// width, height, number of colours and characters per pixel; the colour lines follow, then the
// rows, so the array must hold 1 + colours + height strings. Malformed data found on the way gives
// a default XpmPixels, never a partly filled image.
XpmPixels DecodeXpm(const char* const* xpm, XpmKey key) {
    std::array<int, 4> header{};
    if (!xpm || !ReadNumbers(xpm[0], header)) return {};
    const auto [width, height, colours, perPixel] = header;
    // The size limit keeps the pixel buffer to at most 1024 * 1024 * 4 bytes, 4 MiB.
    if (width <= 0 || height <= 0 || colours <= 0 || perPixel <= 0 || width > 1024 || height > 1024) return {};
    // Each colour line: the pixel's characters, then "c" and "#RRGGBB" or "None". Pixels of
    // one character (all of the program's images) are looked up by that character.
    std::map<std::string, std::array<unsigned char, 4>> palette;
    // Points into the palette's map, whose entries stay where they are; null marks a character
    // that no colour line defines.
    std::array<const std::array<unsigned char, 4>*, 256> byCharacter{};
    for (int i = 1; i <= colours; ++i) {
        const char* line = xpm[i];
        if (std::strlen(line) < std::size_t(perPixel)) return {};
        // The search starts behind the pixel's own characters, since a space or a "c" may be one
        // of them. In ". c #FF8000" it finds the " c " right after the dot, and value then stands
        // on the "#".
        const char* value = std::strstr(line + perPixel, " c ");
        if (!value) return {};
        value += 3;
        std::array<unsigned char, 4> rgba{0, 0, 0, 0};
        unsigned rgb = 0;
        const char* digits = value + 1;
        // At most six hex digits are read, so "#FF8000" gives 255, 128, 0 with alpha 255. "None",
        // or a name without "#", keeps the transparent zeros.
        if (*value == '#' && std::from_chars(digits, digits + std::min<std::size_t>(6, std::strlen(digits)), rgb, 16).ec == std::errc())
            rgba = {static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8), static_cast<unsigned char>(rgb), 255};
        // If two lines define the same characters, the later one wins.
        palette[std::string(line, std::size_t(perPixel))] = rgba;
    }
    if (perPixel == 1)
        for (const auto& [key, rgba] : palette) byCharacter[static_cast<unsigned char>(key[0])] = &rgba;
    XpmPixels pixels{width, height, std::vector<unsigned char>(std::size_t(width) * std::size_t(height) * 4)};
    for (int y = 0; y < height; ++y) {
        const char* row = xpm[1 + colours + y];
        if (std::strlen(row) < std::size_t(width) * std::size_t(perPixel)) return {};
        for (int x = 0; x < width; ++x) {
            // The column counts pixels, not characters: with two characters per pixel, pixel 3
            // starts at character 6.
            const char* code = row + std::size_t(x) * std::size_t(perPixel);
            const std::array<unsigned char, 4>* rgba = nullptr;
            if (perPixel == 1) {
                rgba = byCharacter[static_cast<unsigned char>(*code)];
            } else if (const auto at = palette.find(std::string(code, std::size_t(perPixel))); at != palette.end()) {
                rgba = &at->second;
            }
            if (!rgba) return {};
            std::memcpy(&pixels.Rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4], rgba->data(), 4);
        }
    }
    if (key == XpmKey::BottomLeft) {
        // The first byte of the bottom row's leftmost pixel: 15 * 16 * 4 = 960 in a 16 x 16 image.
        const std::size_t corner = std::size_t(height - 1) * std::size_t(width) * 4;
        // A copy, because the loop clears the alpha of the corner pixel itself, and the pixels
        // after it would no longer match. Matching pixels lose only their alpha and keep their
        // colour bytes.
        const std::array<unsigned char, 4> keyColour{pixels.Rgba[corner], pixels.Rgba[corner + 1], pixels.Rgba[corner + 2],
                                                     pixels.Rgba[corner + 3]};
        for (std::size_t i = 0; i < pixels.Rgba.size(); i += 4)
            if (std::memcmp(&pixels.Rgba[i], keyColour.data(), 4) == 0) pixels.Rgba[i + 3] = 0;
    }
    return pixels;
}

}  // namespace vcl
