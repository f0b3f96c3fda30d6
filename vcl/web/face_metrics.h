// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The metrics of a TrueType face read from the face itself: its line (ascent and descent), each
// character's advance and the kerning between pairs, its weight and slant. The page lays text
// out by these numbers, not by what a browser reports, so that every browser places the window's
// texts alike and as the desktop does (its toolkit rounds them the same way: each value scaled
// to 1/64 pixel, the line's parts and a text's width to whole pixels).

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vcl::web {

class FaceMetrics {
public:
    // Nothing when the file is no TrueType face this can read (no Unicode character map).
    static std::optional<FaceMetrics> Read(std::span<const unsigned char> file);

    int Ascent(int pixels) const;
    int Descent(int pixels) const;
    // The width of a UTF-8 text at an em size in pixels; nothing when the face lacks one of its
    // characters (the browser then draws that one in another face).
    std::optional<int> Width(int pixels, std::string_view text) const;

    int Weight() const { return weight_; }  // 100 to 900; 400 regular, 700 bold
    bool Italic() const { return italic_; }

private:
    int unitsPerEm_ = 2048, ascender_ = 0, descender_ = 0, weight_ = 400;
    bool italic_ = false;
    std::unordered_map<char32_t, std::uint16_t> glyphs_;  // character → glyph
    std::vector<std::uint16_t> advances_;                 // glyph → advance in font units
    std::unordered_map<std::uint32_t, std::int16_t> kerning_;  // left << 16 | right → font units
};

}  // namespace vcl::web
