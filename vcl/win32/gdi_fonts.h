// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts and colours of the Windows backend: the GDI font behind each font description, drawn
// in the program's own faces (loaded from memory, for this process alone), texts measured in
// it, and the colours the window is drawn in.

#include "vcl/font_face.h"
#include "vcl/graphics.h"

#include "win32_api.h"

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace vcl {

struct TFont::Resolved {
    HFONT font = nullptr;
    int lineHeight = 0;
    // Texts measured in this font; the read-outs show ever new numbers, so the cache starts
    // afresh when full.
    static constexpr std::size_t kCachedTexts = 256;
    mutable std::unordered_map<std::string, int> widths{};
};

namespace win32 {

// Loads the faces for this process; returns those that did not load.
std::vector<TFontFace> RegisterFaces(std::span<const TFontFace> faces);
// The pixels per inch of the display the window opens on; fonts are made at this density.
int Density();
void SetDensity(int dpi);

// A 32-bit bitmap to draw on off screen (and to measure on): text is drawn the same way on
// every one, so that what is measured is what is shown.
HBITMAP MakeColourBitmap(int width, int height);

const TFont::Resolved& Resolve(const TFont& font);
TTextExtent MeasureText(const TFont& font, const std::string& text);

// A colour as GDI takes it (system colours resolved).
COLORREF Colorref(TColor color);

}  // namespace win32
}  // namespace vcl
