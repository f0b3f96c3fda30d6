// SPDX-License-Identifier: GPL-3.0-or-later
#include "up_down_widget.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QStyleOption>
#include <QStylePainter>

namespace vcl::detail {

UpDownWidget::UpDownWidget(TUpDown& upDown) : upDown_(&upDown) { setFocusPolicy(Qt::NoFocus); }

void UpDownWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (const std::optional<TUDBtnType> arrow = ArrowAt(event->position().toPoint())) upDown_->ArrowPressed(*arrow);
}

// While a button is down the widget hears every move, also off it.
void UpDownWidget::mouseMoveEvent(QMouseEvent* event) { upDown_->PointerOver(ArrowAt(event->position().toPoint())); }

// The left button holds the arrow: another button pressed and released meanwhile changes nothing.
// Wherever the left button goes up, the widget hears it (it has the mouse until every button is
// up), and the hold ends.
void UpDownWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) upDown_->ArrowReleased();
}

// The pointer can leave and come back with no move heard: a window comes up over the widget and
// goes, or the desktop takes the pointer for itself and gives it back. Off the widget, a held
// arrow steps no more until the pointer is back over it.
void UpDownWidget::enterEvent(QEnterEvent* event) {
    upDown_->PointerOver(ArrowAt(event->position().toPoint()));
    QWidget::enterEvent(event);
}

void UpDownWidget::leaveEvent(QEvent* event) {
    upDown_->PointerOver(std::nullopt);
    QWidget::leaveEvent(event);
}

// Disabled or hidden (also with a parent), the widget takes no more input: the hold ends.
void UpDownWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) upDown_->ArrowReleased();
    QWidget::changeEvent(event);
}

void UpDownWidget::hideEvent(QHideEvent*) { upDown_->ArrowReleased(); }

void UpDownWidget::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    const int half = height() / 2;
    PaintArrow(painter, QRect(0, 0, width(), half), TUDBtnType::btNext, QStyle::PE_IndicatorArrowUp);
    PaintArrow(painter, QRect(0, half, width(), height() - half), TUDBtnType::btPrev, QStyle::PE_IndicatorArrowDown);
}

std::optional<TUDBtnType> UpDownWidget::ArrowAt(QPoint point) const {
    if (!rect().contains(point)) return std::nullopt;
    return point.y() < height() / 2 ? TUDBtnType::btNext : TUDBtnType::btPrev;
}

void UpDownWidget::PaintArrow(QStylePainter& painter, const QRect& area, TUDBtnType which,
                              QStyle::PrimitiveElement arrow) {
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = area;
    option.state |= upDown_->ShownPressed() == which ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawPrimitive(QStyle::PE_PanelButtonBevel, option);
    QStyleOption arrowOption = option;
    arrowOption.rect = area.adjusted(area.width() / 4, area.height() / 4, -area.width() / 4, -area.height() / 4);
    painter.drawPrimitive(arrow, arrowOption);
}

}  // namespace vcl::detail
