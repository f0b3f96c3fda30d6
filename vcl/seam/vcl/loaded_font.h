// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts behind the font descriptions. The core keeps them for every backend: one font per
// face, height and style, shared by every description of the three, with the widths of the texts
// measured in it, and made again once the program's own faces are registered or the display's
// density changed (DensityChanged in vcl/backend.h). A backend only loads a font when the core
// asks (Backend::LoadFont), measures a text in it and draws with it.

#include "vcl/font_face.h"
#include "vcl/graphics.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vcl::backend {

// A font as the backend loaded it.
class LoadedFont {
public:
    LoadedFont() = default;
    LoadedFont(const LoadedFont&) = delete;
    LoadedFont& operator=(const LoadedFont&) = delete;
    virtual ~LoadedFont() = default;

    // The width of text in pixels; the core keeps it, so each text is measured once per font.
    virtual int TextWidth(const std::string& text) const = 0;
    // The height of the font's line in pixels.
    virtual int LineHeight() const = 0;
};

// The font a backend is asked to load.
struct FontRequest {
    std::string_view Name;  // the face the program names ("Courier New")
    // The program's own face of that name, which draws it where the toolkit could register it
    // (Session::Prepare), or nullptr: the program brings none and the name itself is asked for.
    const TFontFace* Own = nullptr;
    int Pixels = 1;  // the em size: the character height without internal leading
    TFontStyles Style = 0;
};

// The font loaded for a description (made when first asked for); of the backend's own kind.
const LoadedFont& LoadedFontOf(const TFont& font);
template <class Font>
const Font& LoadedFontOf(const TFont& font) { return static_cast<const Font&>(LoadedFontOf(font)); }

// What a backend keeps per font of its own (laid-out texts, say) stays as small as the core's
// widths: it starts afresh when it holds this many texts.
inline constexpr std::size_t kCachedTexts = 256;

}  // namespace vcl::backend
