// SPDX-License-Identifier: GPL-3.0-or-later
#include "face_metrics.h"

#include <cmath>
#include <cstring>

namespace vcl::web {

namespace {

// Big-endian reads that fail softly: past the end they give 0 and mark the read bad.
class Bytes {
public:
    explicit Bytes(std::span<const unsigned char> data) : data_(data) {}
    // Nothing here clears bad, so one failed read marks the whole parse, and Read can go through
    // many fields before testing it once at the end.
    std::uint32_t U(std::size_t at, int size) {
        if (at + size > data_.size()) {
            bad = true;
            return 0;
        }
        std::uint32_t v = 0;
        for (int i = 0; i < size; ++i) v = v << 8 | data_[at + i];
        return v;
    }
    std::uint16_t U16(std::size_t at) { return std::uint16_t(U(at, 2)); }
    std::int16_t S16(std::size_t at) { return std::int16_t(U(at, 2)); }
    std::uint32_t U32(std::size_t at) { return U(at, 4); }
    bool bad = false;

private:
    std::span<const unsigned char> data_;
};

// A value in font units at an em size, in 1/64 pixel, rounded (as the toolkit scales it).
std::int64_t Scaled(std::int64_t units, int pixels, int unitsPerEm) {
    return std::llround(double(units) * pixels * 64 / unitsPerEm);
}
// Adding 32 before the shift rounds to the nearest pixel, with halves going up: 1000 units at 16
// pixels in a 2048-unit em scale to 500 sixty-fourths, and 532 >> 6 gives 8.
int WholePixels(std::int64_t sixtyFourths) { return int((sixtyFourths + 32) >> 6); }

// The next character of a UTF-8 text; malformed bytes give U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
    // Needs at to be inside the text; it moves past every byte consumed.
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int more = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (more < 0) return U'\uFFFD';
    // The mask keeps the lead byte's payload bits: C3 A4 gives 3, then 3 << 6 | 0x24, which is
    // U+00E4.
    char32_t c = more ? lead & (0x3F >> more) : lead;
    for (int i = 0; i < more; ++i) {
        // A byte that does not continue the sequence is not consumed, so the next call reads it as
        // a lead byte.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return U'\uFFFD';
        c = c << 6 | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return c;
}

}  // namespace

std::optional<FaceMetrics> FaceMetrics::Read(std::span<const unsigned char> file) {
    Bytes b(file);
    std::size_t head = 0, hhea = 0, hmtx = 0, cmap = 0, os2 = 0, kern = 0;
    const int tables = b.U16(4);
    for (int i = 0; i < tables; ++i) {
        // The table directory follows a 12-byte header, with 16 bytes per entry.
        const std::size_t entry = 12 + 16 * std::size_t(i);
        char tag[5] = {};
        for (int k = 0; k < 4; ++k) tag[k] = char(b.U(entry + k, 1));
        const std::size_t offset = b.U32(entry + 8);
        if (!std::strcmp(tag, "head")) head = offset;
        if (!std::strcmp(tag, "hhea")) hhea = offset;
        if (!std::strcmp(tag, "hmtx")) hmtx = offset;
        if (!std::strcmp(tag, "cmap")) cmap = offset;
        if (!std::strcmp(tag, "OS/2")) os2 = offset;
        if (!std::strcmp(tag, "kern")) kern = offset;
    }
    // Offset 0 stands for a table not found. OS/2 and kern may be absent: the style then comes
    // from head, and no pairs are kerned.
    if (!head || !hhea || !hmtx || !cmap) return std::nullopt;

    FaceMetrics m;
    m.unitsPerEm_ = b.U16(head + 18);
    m.ascender_ = b.S16(hhea + 4);
    m.descender_ = b.S16(hhea + 6);
    const int metrics = b.U16(hhea + 34);
    // Each entry is four bytes, of which only the leading advance is kept. Glyphs past the last
    // entry share its advance, which Width applies by clamping the index.
    for (int g = 0; g < metrics; ++g) m.advances_.push_back(b.U16(hmtx + 4 * std::size_t(g)));
    if (os2) {
        m.weight_ = b.U16(os2 + 4);
        m.italic_ = b.U16(os2 + 62) & 1;
    } else {
        m.weight_ = b.U16(head + 44) & 1 ? 700 : 400;  // the style bits of the header
        m.italic_ = b.U16(head + 44) & 2;
    }

    // The Unicode map of the Basic Multilingual Plane (platform 3, encoding 1, format 4).
    std::size_t map = 0;
    for (int i = 0, n = b.U16(cmap + 2); i < n; ++i) {
        const std::size_t record = cmap + 4 + 8 * std::size_t(i);
        if (b.U16(record) == 3 && b.U16(record + 2) == 1) map = cmap + b.U32(record + 4);
    }
    if (!map || b.U16(map) != 4) return std::nullopt;
    const std::size_t segments = b.U16(map + 6) / 2;
    // Four parallel arrays of 16-bit words, one per segment; the extra 2 skips a padding word
    // after the ends.
    const std::size_t ends = map + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                      ranges = deltas + 2 * segments;
    for (std::size_t s = 0; s < segments; ++s) {
        const unsigned end = b.U16(ends + 2 * s), start = b.U16(starts + 2 * s), range = b.U16(ranges + 2 * s);
        const std::uint16_t delta = b.U16(deltas + 2 * s);
        // The counter is wider than 16 bits, so it cannot wrap at an end of 0xFFFF; a failed read
        // also ends the loop.
        for (unsigned c = start; c <= end && c != 0xFFFF && !b.bad; ++c) {
            // A nonzero range is a byte distance from its own word to the segment's glyph numbers.
            // With zero, the character plus delta modulo 65536 is the glyph: 65 + 65507 gives 36.
            std::uint16_t glyph = range ? b.U16(ranges + 2 * s + range + 2 * (c - start)) : std::uint16_t(c);
            if (range && glyph) glyph = std::uint16_t(glyph + delta);
            if (!range) glyph = std::uint16_t(glyph + delta);
            // Glyph 0 means the face lacks the character. Leaving it out makes Width return
            // nothing for such a text, and frees 0 to mean "no previous glyph" there.
            if (glyph) m.glyphs_[c] = glyph;
        }
    }
    // Kerning pairs of the horizontal kerning table (version 0, format 0 subtables).
    if (kern && b.U16(kern) == 0) {
        std::size_t sub = kern + 4;
        for (int t = 0, n = b.U16(kern + 2); t < n && !b.bad; ++t) {
            const unsigned length = b.U16(sub + 2), coverage = b.U16(sub + 4);
            // The high byte of coverage is the subtable's format and bit 0 marks horizontal
            // kerning; other subtables are skipped by their length.
            if ((coverage >> 8) == 0 && (coverage & 1)) {
                for (unsigned p = 0, pairs = b.U16(sub + 6); p < pairs; ++p) {
                    const std::size_t pair = sub + 14 + 6 * std::size_t(p);
                    // The four bytes read as one number are left << 16 | right, the key Width
                    // builds for its lookup.
                    m.kerning_[b.U32(pair)] = b.S16(pair + 4);
                }
            }
            sub += length;
        }
    }
    if (b.bad || m.unitsPerEm_ <= 0 || m.advances_.empty()) return std::nullopt;
    return m;
}

int FaceMetrics::Ascent(int pixels) const { return WholePixels(Scaled(ascender_, pixels, unitsPerEm_)); }
// The descender is negative below the baseline, so negating it gives a positive depth.
int FaceMetrics::Descent(int pixels) const { return WholePixels(Scaled(-descender_, pixels, unitsPerEm_)); }

std::optional<int> FaceMetrics::Width(int pixels, std::string_view text) const {
    std::int64_t width = 0;
    std::uint16_t previous = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto found = glyphs_.find(NextCharacter(text, at));
        if (found == glyphs_.end()) return std::nullopt;
        const std::uint16_t glyph = found->second;
        // Each advance is truncated to 1/64 pixel, as the toolkit takes a glyph's linear advance.
        const std::uint16_t advance = advances_[std::min<std::size_t>(glyph, advances_.size() - 1)];
        // Truncation matters here: 1139 units at 13 pixels in a 2048-unit em are 462.7
        // sixty-fourths and count as 462, whereas kerning is rounded.
        width += std::int64_t(double(advance) * pixels * 64 / unitsPerEm_);
        if (previous)
            if (const auto pair = kerning_.find(std::uint32_t(previous) << 16 | glyph); pair != kerning_.end())
                width += Scaled(pair->second, pixels, unitsPerEm_);
        previous = glyph;
    }
    // Only the sum is rounded to whole pixels, so fractions carry from glyph to glyph; an empty
    // text gives 0.
    return WholePixels(width);
}

}  // namespace vcl::web
