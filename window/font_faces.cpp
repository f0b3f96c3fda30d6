// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/font_faces.h"

#include "window/font_files.h"

namespace lumetra {

// Pairs font names the window asks for with the embedded faces that draw them.
std::span<const vcl::TFontFace> FontFaces() {
    // Static because the returned span only points at this array, which must outlive the call.
    static const vcl::TFontFace faces[] = {
        {"MS Sans Serif", "DejaVu Sans Condensed", fonts::kSans},
        {"Courier New", "Lumetra Mono", fonts::kMono},
        {"Times New Roman", "Lumetra Serif", fonts::kSerif},
    };
    return faces;
}

}  // namespace lumetra
