/*
 * Draws a circle centred in the control's bounds, and asks for a repaint when the shape or the
 * brush changes.
 */
#include "vcl/shape.h"

#include <algorithm>

namespace vcl {

TShape::TShape(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 65, 65);
    brush_.OnChange = [this] { Invalidate(); };
}

void TShape::SetShape(TShapeType shape) {
    shape_ = shape;
    Invalidate();
}

void TShape::Paint(TCanvas& canvas) const {
    // Bounds of 65 x 40 give diameter 40, x 12, y 0.
    const int diameter = std::min(Width(), Height());
    const int x = (Width() - diameter) / 2;
    const int y = (Height() - diameter) / 2;
    canvas.Ellipse({x, y, x + diameter, y + diameter}, brush_.Color(), penColor_);
}

}  // namespace vcl
