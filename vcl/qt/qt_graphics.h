// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts and colours of the Qt backend: the toolkit's font behind each font description, texts
// measured in it, and the desktop's system colours.

#include "vcl/graphics.h"

#include <QFont>
#include <QFontMetrics>
#include <QStaticText>

#include <string>
#include <unordered_map>

namespace vcl {

struct TFont::Resolved {
    QFont font;
    QFontMetrics metrics;
    // The set of faces it was resolved among (FacesGeneration): once the program registers its
    // faces, a font resolved before is resolved again, or a text measured early would keep a
    // fallback face's width for the whole run.
    unsigned faces = 0;
    // Texts measured and laid out in this font. Controls share one description and often one
    // text (the base labels' "2"), so each text is shaped once per description, not at every
    // measurement and paint. The read-outs show ever new numbers: the caches stay small by
    // starting afresh when full.
    static constexpr std::size_t kCachedTexts = 256;
    mutable std::unordered_map<std::string, int> widths{};
    mutable std::unordered_map<std::string, QStaticText> layouts{};
};

namespace detail {

// The backend's font for a description, made when first asked for (and again once the program's
// faces are registered) and shared by every description of the same face, height and style.
const TFont::Resolved& Resolve(const TFont& font);
inline const QFont& ToQFont(const TFont& font) { return Resolve(font).font; }
TTextExtent MeasureText(const TFont& font, const std::string& text);

}  // namespace detail
}  // namespace vcl
