// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts of the web backend: the program's faces given to the browser, and the page's font
// behind each font description, which measures its texts.

#include "vcl/font_face.h"
#include "vcl/loaded_font.h"

#include <span>
#include <string>
#include <vector>

namespace vcl::web {

class FaceMetrics;

class PageFont : public backend::LoadedFont {
public:
    explicit PageFont(const backend::FontRequest& request);

    int TextWidth(const std::string& text) const override;
    int LineHeight() const override { return height_; }
    // The page's number of the font.
    int Number() const { return font_; }

private:
    int font_ = 0;
    int height_ = 0;
    // The program's own face that draws it, which measures its texts, and its em size; without
    // one (a face the program does not bring, or one the browser did not take) the browser
    // measures them.
    const FaceMetrics* face_ = nullptr;
    int pixels_ = 0;
};

// Gives the faces to the page; returns those that did not load.
std::vector<TFontFace> RegisterFontFaces(std::span<const TFontFace> faces);
inline int PageFontOf(const TFont& font) { return backend::LoadedFontOf<PageFont>(font).Number(); }

}  // namespace vcl::web
