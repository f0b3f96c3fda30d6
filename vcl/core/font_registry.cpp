// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_registry.h"

#include "vcl/backend.h"
#include "vcl/loaded_font.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

namespace vcl {

struct TFont::Resolved {
    std::unique_ptr<const backend::LoadedFont> Font;
    int LineHeight = 0;
    // The generation of fonts it was loaded in.
    unsigned Generation = 0;
    // Texts measured in this font. Controls share one description and often one text (the base
    // labels' "2"), so each text is measured once per font, not at every layout. The read-outs
    // show ever new numbers: the widths start afresh when full.
    mutable std::unordered_map<std::string, int> Widths{};
};

struct backend::FontSlot {
    static std::shared_ptr<const TFont::Resolved>& Of(const TFont& font) { return font.resolved_; }
};

namespace {

std::span<const TFontFace> registered;
// Counts up whenever every font is to be loaded again: new faces, another display density.
unsigned fontsGeneration = 0;

const TFontFace* OwnFace(std::string_view name) {
    const auto own = std::find_if(registered.begin(), registered.end(), [&](const TFontFace& f) { return f.Name == name; });
    return own == registered.end() ? nullptr : &*own;
}

// A font depends on the face, height and style alone. Every description with the same three
// shares one, whatever colour it shows text in and however often a window is built. A window
// uses a handful of fonts; should a program use ever new ones, the list starts afresh when full.
std::shared_ptr<const TFont::Resolved> ResolveShared(const std::string& name, int height, TFontStyles style) {
    // Never destroyed: the toolkit's fonts must not be released after the toolkit is gone.
    static auto& known = *new std::map<std::tuple<std::string, int, TFontStyles>, std::shared_ptr<const TFont::Resolved>>;
    constexpr std::size_t kKnownFonts = 64;
    static unsigned knownGeneration = 0;
    if (knownGeneration != fontsGeneration) {
        known.clear();
        knownGeneration = fontsGeneration;
    }
    const auto key = std::make_tuple(name, height, style);
    if (const auto at = known.find(key); at != known.end()) return at->second;
    if (known.size() >= kKnownFonts) known.clear();
    // A negative height is the character height without internal leading: the em size.
    const backend::FontRequest request{name, OwnFace(name), std::max(1, height < 0 ? -height : height), style};
    auto resolved = std::make_shared<TFont::Resolved>();
    resolved->Font = backend::TheBackend().LoadFont(request);
    resolved->LineHeight = resolved->Font->LineHeight();
    resolved->Generation = fontsGeneration;
    return known[key] = std::move(resolved);
}

const TFont::Resolved& Resolve(const TFont& font) {
    std::shared_ptr<const TFont::Resolved>& resolved = backend::FontSlot::Of(font);
    if (!resolved || resolved->Generation != fontsGeneration) resolved = ResolveShared(font.Name(), font.Height(), font.Style());
    return *resolved;
}

}  // namespace

void detail::RegisterFaces(std::span<const TFontFace> faces) {
    registered = faces;
    ReloadFonts();
}

void detail::ReloadFonts() { ++fontsGeneration; }

const backend::LoadedFont& backend::LoadedFontOf(const TFont& font) { return *Resolve(font).Font; }

TTextExtent TextExtent(const TFont& font, const std::string& text) {
    const TFont::Resolved& resolved = Resolve(font);
    if (resolved.Widths.size() >= backend::kCachedTexts) resolved.Widths.clear();
    const auto [at, added] = resolved.Widths.try_emplace(text, 0);
    if (added) at->second = resolved.Font->TextWidth(text);
    return {at->second, resolved.LineHeight};
}

}  // namespace vcl
