// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TShape: a circle painted by its parent with a brush and a 1-pixel black pen. Its diameter is
// the smaller of width and height, centred in the control; the rest of the control's rectangle
// is not painted, so what lies beneath shows through.

#include "vcl/control.h"

namespace vcl {

enum class TShapeType { stCircle };

class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* owner);

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);
    TBrush& Brush() { return brush_; }
    const TBrush& Brush() const { return brush_; }
    TColor PenColor() const { return penColor_; }

    // The square the circle is drawn in, relative to the control (right and bottom exclusive).
    TRect FigureRect() const;
    void Paint(TCanvas& canvas) const override;

private:
    TShapeType shape_ = TShapeType::stCircle;
    TBrush brush_;
    TColor penColor_ = clBlack;
};

}  // namespace vcl
