// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_fonts.h"

#include "face_metrics.h"
#include "page_dom.h"
#include "vcl/font_slot.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace vcl::web {

namespace {

// The program's faces that loaded, with their metrics.
struct OwnFace {
    TFontFace face;
    FaceMetrics metrics;
};
std::vector<OwnFace> registered;
unsigned facesGeneration = 0;

const OwnFace* OwnFaceNamed(const std::string& name) {
    for (const OwnFace& own : registered)
        if (name == own.face.Name) return &own;
    return nullptr;
}

// The family that draws a face the program names: its own face's, else the name itself, with
// the browser's sans-serif behind it.
std::string CssFont(const std::string& name, int height, TFontStyles style) {
    const OwnFace* own = OwnFaceNamed(name);
    const std::string family = own ? std::string(own->face.Family) : name;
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
    resolved->pixels = std::max(1, height < 0 ? -height : height);
    if (const OwnFace* own = OwnFaceNamed(name)) {
        resolved->face = &own->metrics;
        const int ascent = own->metrics.Ascent(resolved->pixels);
        resolved->font = page::Font(CssFont(name, height, style), ascent, ascent + own->metrics.Descent(resolved->pixels));
    } else {
        resolved->font = page::Font(CssFont(name, height, style), -1, -1);
    }
    resolved->height = page::FontHeight(resolved->font);
    resolved->faces = facesGeneration;
    return known[key] = std::move(resolved);
}

}  // namespace

// Each face is given to the browser with the weight and slant it has, so that the browser draws
// a bold italic face as it is and never makes it bolder or slants it again.
std::vector<TFontFace> RegisterFontFaces(std::span<const TFontFace> faces) {
    ++facesGeneration;
    registered.clear();
    registered.reserve(faces.size());  // the fonts resolved keep pointers to the metrics
    std::vector<TFontFace> failed;
    for (const TFontFace& face : faces) {
        const std::optional<FaceMetrics> metrics = FaceMetrics::Read(face.File);
        if (!metrics || !page::AddFace(std::string(face.Family), face.File.data(), int(face.File.size()),
                                       metrics->Weight(), metrics->Italic())) {
            failed.push_back(face);
            continue;
        }
        registered.push_back({face, *metrics});
    }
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
    if (added) {
        const std::optional<int> own = resolved.face ? resolved.face->Width(resolved.pixels, text) : std::nullopt;
        at->second = own ? *own : page::TextWidth(resolved.font, text);
    }
    return {at->second, resolved.height};
}

}  // namespace vcl::web
