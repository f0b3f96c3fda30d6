// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts and colours of the Windows backend: the GDI font the core loads for each font
// description, drawn in the program's own faces (loaded from memory, for this process alone),
// and the colours the window is drawn in.

#include "vcl/font_face.h"
#include "vcl/graphics.h"
#include "vcl/loaded_font.h"

#include "win32_api.h"

#include <span>
#include <string>
#include <vector>

namespace vcl::win32 {

class GdiFont : public backend::LoadedFont {
public:
    explicit GdiFont(const backend::FontRequest& request);
    ~GdiFont() override;

    int TextWidth(const std::string& text) const override;
    int LineHeight() const override { return lineHeight_; }

    HFONT Handle() const { return font_; }

private:
    HFONT font_ = nullptr;
    int lineHeight_ = 0;
};

inline HFONT FontHandle(const TFont& font) { return backend::LoadedFontOf<GdiFont>(font).Handle(); }

// Loads the faces for this process; returns those that did not load.
std::vector<TFontFace> RegisterFaces(std::span<const TFontFace> faces);
// The pixels per inch of the display the window opens on; fonts are made at this density.
int Density();
void SetDensity(int dpi);

// A 32-bit bitmap to draw on off screen (and to measure on): text is drawn the same way on
// every one, so that what is measured is what is shown.
HBITMAP MakeColourBitmap(int width, int height);

// A colour as GDI takes it (system colours resolved).
COLORREF Colorref(TColor color);

}  // namespace vcl::win32
