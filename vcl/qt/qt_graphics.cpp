// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_graphics.h"

#include "vcl/font_slot.h"

#include "font_faces.h"
#include "qt_values.h"

#include <QFontMetrics>

#include <algorithm>
#include <map>
#include <tuple>
#include <cmath>

namespace vcl {

namespace {

// The toolkit's font depends on the face, height and style alone. Every description with the same
// three shares one, with the texts measured and laid out in it, so a text is shaped once for the
// life of the program however many controls show it (the 32 base labels' "2"), whatever colour
// they show it in and however often a window is built. A window uses a handful of fonts; should a
// program use ever new ones, the list starts afresh when full.
std::shared_ptr<const TFont::Resolved> ResolveShared(const std::string& name, int height, TFontStyles style) {
    // Never destroyed: the toolkit's fonts must not be released after the toolkit is gone.
    static auto& known = *new std::map<std::tuple<std::string, int, TFontStyles>, std::shared_ptr<const TFont::Resolved>>;
    constexpr std::size_t kKnownFonts = 64;
    static unsigned knownFaces = 0;
    const unsigned faces = detail::FacesGeneration();
    const auto key = std::make_tuple(name, height, style);
    if (knownFaces != faces) {
        known.clear();
        knownFaces = faces;
    }
    if (const auto at = known.find(key); at != known.end()) return at->second;
    if (known.size() >= kKnownFonts) known.clear();
    QFont qfont(detail::DrawingFamily(name));
    // A negative height is the character height without internal leading: the em size.
    qfont.setPixelSize(std::max(1, height < 0 ? -height : height));
    qfont.setBold(HasStyle(style, TFontStyle::fsBold));
    qfont.setItalic(HasStyle(style, TFontStyle::fsItalic));
    qfont.setUnderline(HasStyle(style, TFontStyle::fsUnderline));
    // Light (vertical only) hinting whatever the system's font configuration asks for, so the
    // text looks the same everywhere: a desktop's default, and what the window shows.
    qfont.setHintingPreference(QFont::PreferVerticalHinting);
    return known[key] = std::make_shared<const TFont::Resolved>(TFont::Resolved{qfont, QFontMetrics(qfont), faces});
}

}  // namespace

namespace detail {

const TFont::Resolved& Resolve(const TFont& font) {
    std::shared_ptr<const TFont::Resolved>& resolved = backend::FontSlot::Of(font);
    if (!resolved || resolved->faces != FacesGeneration()) resolved = ResolveShared(font.Name(), font.Height(), font.Style());
    return *resolved;
}

}  // namespace detail

TTextExtent detail::MeasureText(const TFont& font, const std::string& text) {
    const TFont::Resolved& resolved = Resolve(font);
    if (resolved.widths.size() >= TFont::Resolved::kCachedTexts) resolved.widths.clear();
    const auto [at, added] = resolved.widths.try_emplace(text, 0);
    if (added) at->second = resolved.metrics.horizontalAdvance(detail::ToQString(text));
    return {at->second, resolved.metrics.height()};
}

}  // namespace vcl
