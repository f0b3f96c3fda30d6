// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/shape.h"

#include "vcl/backend.h"

#include <algorithm>

namespace vcl {

TShape::TShape(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 65, 65);
    // TBrush::SetColor calls this before it stores the colour and OnChange afterwards, so the
    // repaint asked for there finds the new one.
    brush_.OnChanging = [this] { backend::DescriptionsChanging(*this); };
    brush_.OnChange = [this] {
        Invalidate();
        backend::TheBackend().BrushChanged(*this);
    };
}

void TShape::SetShape(TShapeType shape) {
    shape_ = shape;
    Invalidate();
}

// The largest centred square: 65 x 40 gives diameter 40, x = 25 / 2 = 12 and y = 0, hence {12, 0,
// 52, 40}.
TRect TShape::FigureRect() const {
    const int diameter = std::min(Width(), Height());
    const int x = (Width() - diameter) / 2;
    const int y = (Height() - diameter) / 2;
    return {x, y, x + diameter, y + diameter};
}

void TShape::Paint(TCanvas& canvas) const { canvas.Ellipse(FigureRect(), brush_.Color(), penColor_); }

}  // namespace vcl
