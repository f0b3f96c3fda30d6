// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widget of an up-down: two arrow buttons stacked, up in the upper half, down in the lower.
// It tells the control where the left button and the pointer are; the control steps and times
// the repeat while an arrow is held, and says which arrow to draw pressed.

#include "vcl/up_down.h"

#include <QStyle>
#include <QWidget>

#include <optional>

class QStylePainter;

namespace vcl::detail {

class UpDownWidget : public QWidget {
public:
    explicit UpDownWidget(TUpDown& upDown);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The arrow at point, or none off the widget.
    std::optional<TUDBtnType> ArrowAt(QPoint point) const;
    void PaintArrow(QStylePainter& painter, const QRect& area, TUDBtnType which, QStyle::PrimitiveElement arrow);

    TUpDown* upDown_;
};

}  // namespace vcl::detail
