// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The canvas of the Windows backend: draws with GDI on a device context, aliased, with pens of
// one pixel, as the window was designed to look.

#include "vcl/client_canvas.h"
#include "vcl/graphics.h"

#include "win32_api.h"

namespace vcl::win32 {

class GdiCanvas : public backend::ClientCanvas {
public:
    // Paints the part dirty of a client area on dc.
    GdiCanvas(HDC dc, const RECT& dirty) : dc_(dc), dirty_(dirty) {}

    bool Exposed(const TRect& area) const override;
    void EnterChild(const TRect& bounds) override;
    void LeaveChild() override;

    void FillRect(const TRect& rect, TColor color) override;
    void TextOut(int x, int y, const std::string& text, const TFont& font) override;
    void Ellipse(const TRect& rect, TColor brush, TColor pen) override;
    void Line(int x1, int y1, int x2, int y2, TColor pen) override;

private:
    HDC dc_;
    RECT dirty_;
};

}  // namespace vcl::win32
