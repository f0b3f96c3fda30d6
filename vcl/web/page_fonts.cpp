// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_fonts.h"

#include "page_dom.h"
#include "vcl/font_slot.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace vcl::web {

namespace {

std::span<const TFontFace> registered;
unsigned facesGeneration = 0;

// The family that draws a face the program names: its own face's, else the name itself, with
// the browser's sans-serif behind it.
std::string CssFont(const std::string& name, int height, TFontStyles style) {
    std::string family = name;
    for (const TFontFace& own : registered)
        if (name == own.Name) family = own.Family;
    std::string css;
    if (HasStyle(style, TFontStyle::fsItalic)) css += "italic ";
    if (HasStyle(style, TFontStyle::fsBold)) css += "bold ";
    // A negative height is the character height without internal leading: the em size.
    css += std::to_string(std::max(1, height < 0 ? -height : height)) + "px \"" + family + "\", sans-serif";
    return css;
}

// Every description of the same face, height and style shares one font, as on the desktop.
std::shared_ptr<const TFont::Resolved> ResolveShared(const std::string& name, int height, TFontStyles style) {
    static std::map<std::tuple<std::string, int, TFontStyles>, std::shared_ptr<const TFont::Resolved>> known;
    static unsigned knownFaces = 0;
    if (knownFaces != facesGeneration) {
        known.clear();
        knownFaces = facesGeneration;
    }
    const auto key = std::make_tuple(name, height, style);
    if (const auto at = known.find(key); at != known.end()) return at->second;
    auto resolved = std::make_shared<TFont::Resolved>();
    resolved->font = page::Font(CssFont(name, height, style));
    resolved->height = page::FontHeight(resolved->font);
    resolved->faces = facesGeneration;
    return known[key] = std::move(resolved);
}

}  // namespace

std::vector<TFontFace> RegisterFontFaces(std::span<const TFontFace> faces) {
    ++facesGeneration;
    registered = faces;
    std::vector<TFontFace> failed;
    for (const TFontFace& face : faces)
        if (!page::AddFace(std::string(face.Family), face.File.data(), int(face.File.size()))) failed.push_back(face);
    return failed;
}

const TFont::Resolved& Resolve(const TFont& font) {
    std::shared_ptr<const TFont::Resolved>& resolved = backend::FontSlot::Of(font);
    if (!resolved || resolved->faces != facesGeneration) resolved = ResolveShared(font.Name(), font.Height(), font.Style());
    return *resolved;
}

TTextExtent MeasureText(const TFont& font, const std::string& text) {
    const TFont::Resolved& resolved = Resolve(font);
    if (resolved.widths.size() >= TFont::Resolved::kCachedTexts) resolved.widths.clear();
    const auto [at, added] = resolved.widths.try_emplace(text, 0);
    if (added) at->second = page::TextWidth(resolved.font, text);
    return {at->second, resolved.height};
}

}  // namespace vcl::web
