// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdi_canvas.h"

#include "gdi_fonts.h"
#include "wide_text.h"

#include <vector>

namespace vcl::win32 {

// IntersectRect is true only for an overlap with some surface, so an empty area, or one that
// merely touches the edge of dirty_, is not exposed. dirty_ stays as the constructor got it and
// does not follow the origin that EnterChild moves.
bool GdiCanvas::Exposed(const TRect& area) const {
    const RECT rect{area.Left, area.Top, area.Right, area.Bottom};
    RECT overlap{};
    return IntersectRect(&overlap, &rect, &dirty_);
}

// The clip has to be narrowed before the origin moves, since both take bounds in the parent's
// coordinates: with Left at 10, clipping after the shift would start at 20. Calls nest, each
// child's clip lying inside its parent's, and each needs its LeaveChild.
void GdiCanvas::EnterChild(const TRect& bounds) {
    SaveDC(dc_);
    IntersectClipRect(dc_, bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
    OffsetViewportOrgEx(dc_, bounds.Left, bounds.Top, nullptr);
}

// -1 names the state saved last, so nested children are left in reverse order, clip and origin
// together.
void GdiCanvas::LeaveChild() { RestoreDC(dc_, -1); }

void GdiCanvas::FillRect(const TRect& r, TColor color) {
    if (r.Width() <= 0 || r.Height() <= 0) return;
    const RECT rect{r.Left, r.Top, r.Right, r.Bottom};
    const HBRUSH brush = CreateSolidBrush(Colorref(color));
    ::FillRect(dc_, &rect, brush);
    DeleteObject(brush);
}

void GdiCanvas::TextOut(int x, int y, const std::string& text, const TFont& font) {
    const std::wstring wide = Wide(text);
    const HGDIOBJ before = SelectObject(dc_, FontHandle(font));
    // Mode, colour and alignment are set on every call and not put back; only the font is.
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, Colorref(font.Color()));
    SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    // Each character at the place that measuring the text gives it, so that a control sized to
    // its text shows all of it: left to itself, the drawing can place characters further apart.
    std::vector<int> ends(wide.size()), advances(wide.size());
    SIZE size{};
    int fitted = 0;
    GetTextExtentExPointW(dc_, wide.c_str(), int(wide.size()), 0, &fitted, ends.data(), &size);
    for (std::size_t i = 0; i < ends.size(); ++i) advances[i] = ends[i] - (i ? ends[i - 1] : 0);
    ExtTextOutW(dc_, x, y, 0, nullptr, wide.c_str(), UINT(wide.size()), advances.data());
    SelectObject(dc_, before);
}

void GdiCanvas::Ellipse(const TRect& r, TColor brush, TColor pen) {
    if (r.Width() <= 0 || r.Height() <= 0) return;
    const HPEN outline = CreatePen(PS_SOLID, 1, Colorref(pen));
    const HBRUSH fill = CreateSolidBrush(Colorref(brush));
    const HGDIOBJ oldPen = SelectObject(dc_, outline), oldBrush = SelectObject(dc_, fill);
    ::Ellipse(dc_, r.Left, r.Top, r.Right, r.Bottom);
    // GDI does not delete a pen or brush properly while a device context holds it, so the old ones
    // go back first.
    SelectObject(dc_, oldPen);
    SelectObject(dc_, oldBrush);
    DeleteObject(outline);
    DeleteObject(fill);
}

// GDI leaves a line's last pixel out; the canvas draws both ends.
void GdiCanvas::Line(int x1, int y1, int x2, int y2, TColor pen) {
    const HPEN stroke = CreatePen(PS_SOLID, 1, Colorref(pen));
    const HGDIOBJ before = SelectObject(dc_, stroke);
    MoveToEx(dc_, x1, y1, nullptr);
    LineTo(dc_, x2, y2);
    // Where both ends are the same point, LineTo draws nothing and this pixel is the whole line.
    SetPixelV(dc_, x2, y2, Colorref(pen));
    SelectObject(dc_, before);
    DeleteObject(stroke);
}

}  // namespace vcl::win32
