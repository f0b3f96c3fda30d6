// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widget of an up-down: two arrow buttons stacked, up in the upper half, down in the lower.
// Pressing one steps the control once and, while it is held, repeats the step on a timer.

#include "vcl/up_down.h"

#include <QStyle>
#include <QTimer>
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
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TUDBtnType HalfAt(QPoint point) const;
    void PaintArrow(QStylePainter& painter, const QRect& area, TUDBtnType which, QStyle::PrimitiveElement arrow);
    void Release();

    TUpDown* upDown_;
    QTimer repeat_;
    std::optional<TUDBtnType> pressed_;
    bool underMouse_ = false;
};

}  // namespace vcl::detail
