// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The canvas of the web backend: draws on the page's canvas of the window being painted.

#include "vcl/graphics.h"

namespace vcl::web {

// The page's 0xRRGGBB for a colour (system colours resolved).
int Rgb(TColor color);

class PageCanvas : public TCanvas {
public:
    void FillRect(const TRect& rect, TColor color) override;
    void TextOut(int x, int y, const std::string& text, const TFont& font) override;
    void Ellipse(const TRect& rect, TColor brush, TColor pen) override;
    void Line(int x1, int y1, int x2, int y2, TColor pen) override;
};

}  // namespace vcl::web
