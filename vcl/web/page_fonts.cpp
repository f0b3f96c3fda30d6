// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_fonts.h"

#include "face_metrics.h"
#include "page_dom.h"

#include <optional>

namespace vcl::web {

namespace {

// The program's faces that loaded, with their metrics.
struct OwnFace {
    TFontFace face;
    FaceMetrics metrics;
};
std::vector<OwnFace> registered;

const OwnFace* Loaded(const TFontFace* face) {
    if (face)
        for (const OwnFace& own : registered)
            if (face->Name == own.face.Name) return &own;
    return nullptr;
}

// The family that draws a face the program names: its own face's, else the name itself, with
// the browser's sans-serif behind it.
std::string CssFont(const OwnFace* own, const backend::FontRequest& request) {
    const std::string family(own ? own->face.Family : request.Name);
    std::string css;
    if (HasStyle(request.Style, TFontStyle::fsItalic)) css += "italic ";
    if (HasStyle(request.Style, TFontStyle::fsBold)) css += "bold ";
    css += std::to_string(request.Pixels) + "px \"" + family + "\", sans-serif";
    return css;
}

}  // namespace

PageFont::PageFont(const backend::FontRequest& request) : pixels_(request.Pixels) {
    if (const OwnFace* own = Loaded(request.Own)) {
        face_ = &own->metrics;
        const int ascent = own->metrics.Ascent(pixels_);
        font_ = page::Font(CssFont(own, request), ascent, ascent + own->metrics.Descent(pixels_));
    } else {
        font_ = page::Font(CssFont(nullptr, request), -1, -1);
    }
    height_ = page::FontHeight(font_);
}

int PageFont::TextWidth(const std::string& text) const {
    const std::optional<int> own = face_ ? face_->Width(pixels_, text) : std::nullopt;
    return own ? *own : page::TextWidth(font_, text);
}

// Each face is given to the browser with the weight and slant it has, so that the browser draws
// a bold italic face as it is and never makes it bolder or slants it again.
std::vector<TFontFace> RegisterFontFaces(std::span<const TFontFace> faces) {
    registered.clear();
    registered.reserve(faces.size());  // the fonts loaded keep pointers to the metrics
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

}  // namespace vcl::web
