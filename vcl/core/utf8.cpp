// SPDX-License-Identifier: GPL-3.0-or-later
#include "utf8.h"

namespace vcl::detail {

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length: 110 means two bytes, 1110 three, 11110
        // four. A continuation byte in this place, or 0xF8 and above, gives 0.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // A sequence cut off by the end of the text is not whole, so the loop below never reads
        // past the end.
        bool whole = length > 0 && i + std::size_t(length) <= text.size();
        for (int k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            whole = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        out += whole ? c : U'\uFFFD';
        // Only one byte is skipped after a malformed start, so the next byte gets its own chance:
        // E2 41 gives U+FFFD and then A.
        i += whole ? std::size_t(length) : 1;
    }
    return out;
}

std::string EncodeUtf8(const std::u32string& text) {
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            // U+00E9 becomes C3 A9: its upper bits, 3, go into the lead byte and its low six,
            // 0x29, into the second.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

char32_t ToLower(char32_t c) {
    // U+00D7 is the multiplication sign, which sits among the capitals but has no small letter.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A pairs capital and small letter, the capital first; from U+0139 to
        // U+0148 and from U+0179 on the capital stands at the odd place. U+0130 (dotted I) and
        // U+0178 (Y with diaeresis) are the exceptions.
        if (c == 0x130) return U'i';
        if (c == 0x178) return 0xFF;
        const bool oddCapital = (c >= 0x139 && c <= 0x148) || c >= 0x179;
        // These have no partner in the pairing; the parity test below would take U+0138 and U+017F
        // for capitals.
        if (c == 0x138 || c == 0x149 || c == 0x17F) return c;
        // U+0141 is odd where capitals are odd, so it becomes U+0142, which itself stays.
        return (c % 2 == 1) == oddCapital ? c + 1 : c;
    }
    if ((c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F)) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

}  // namespace vcl::detail
