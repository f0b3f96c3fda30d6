// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The canvas of the Qt backend: draws on a QPainter.

#include "vcl/client_canvas.h"

#include <QRect>

class QPainter;
class QRegion;

namespace vcl::detail {

class QtCanvas : public backend::ClientCanvas {
public:
    // exposed: the part of the client area being repainted; nullptr: all of it.
    explicit QtCanvas(QPainter& painter, const QRegion* exposed = nullptr);

    void FillRect(const TRect& rect, TColor color) override;
    void TextOut(int x, int y, const std::string& text, const TFont& font) override;
    void Ellipse(const TRect& rect, TColor brush, TColor pen) override;
    void Line(int x1, int y1, int x2, int y2, TColor pen) override;
    bool Exposed(const TRect& area) const override;
    void EnterChild(const TRect& bounds) override;
    void LeaveChild() override;

private:
    QPainter& painter_;
    const QRegion* exposed_;
    QRect exposedBounds_;
};

}  // namespace vcl::detail
