// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The canvas of the Qt backend: draws on a QPainter.

#include "vcl/graphics.h"

class QPainter;

namespace vcl::detail {

class QtCanvas : public TCanvas {
public:
    explicit QtCanvas(QPainter& painter) : painter_(painter) {}

    void FillRect(const TRect& rect, TColor color) override;
    void TextOut(int x, int y, const std::string& text, const TFont& font) override;
    void Ellipse(const TRect& rect, TColor brush, TColor pen) override;
    void Line(int x1, int y1, int x2, int y2, TColor pen) override;

private:
    QPainter& painter_;
};

}  // namespace vcl::detail
