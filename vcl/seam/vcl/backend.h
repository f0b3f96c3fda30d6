// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seam between the component layer's core and a backend that realises it on a toolkit.
//
// The core knows the controls, their properties and their rules; a backend gives them a surface:
// it measures and draws text, paints through a TCanvas of its own, and makes a native window for
// each windowed control. The build chooses the backend: the program links exactly one library
// that defines TheBackend() (vcl_qt on the desktop), and nothing in the core asks which one it
// is. Only backends (and the core's own tests) see this header.

#include "vcl/graphics.h"

#include <memory>
#include <string>

namespace vcl::backend {

class Backend {
public:
    virtual ~Backend() = default;

    // The width of text in font and the height of the font's line.
    virtual TTextExtent MeasureText(const TFont& font, const std::string& text) = 0;
};

// The backend the program was built with.
Backend& TheBackend();

// The slot in which a font keeps the backend's realisation of its description.
struct FontSlot {
    static std::shared_ptr<const TFont::Resolved>& Of(const TFont& font) { return font.resolved_; }
};

}  // namespace vcl::backend
