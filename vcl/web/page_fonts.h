// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts of the web backend: the program's faces given to the browser, the page's font behind
// each font description, and texts measured in it.

#include "vcl/font_face.h"
#include "vcl/graphics.h"

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace vcl {

namespace web {
class FaceMetrics;
}

struct TFont::Resolved {
    int font = 0;   // the page's number of the font
    int height = 0;
    // The program's own face that draws it, which measures its texts, and its em size; without
    // one (a face the program does not bring) the browser measures them.
    const web::FaceMetrics* face = nullptr;
    int pixels = 0;
    // The set of faces it was resolved among: once the program's faces are given, a font
    // resolved before is resolved again.
    unsigned faces = 0;
    // Texts measured in this font; the read-outs show ever new numbers, so it starts afresh when full.
    static constexpr std::size_t kCachedTexts = 256;
    mutable std::unordered_map<std::string, int> widths{};
};

namespace web {

// Gives the faces to the page; returns those that did not load.
std::vector<TFontFace> RegisterFontFaces(std::span<const TFontFace> faces);
const TFont::Resolved& Resolve(const TFont& font);
TTextExtent MeasureText(const TFont& font, const std::string& text);

}  // namespace web
}  // namespace vcl
