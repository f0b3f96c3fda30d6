// SPDX-License-Identifier: GPL-3.0-or-later
#include "up_down_widget.h"

#include <QMouseEvent>
#include <QStyleOption>
#include <QStylePainter>

namespace vcl::detail {

UpDownWidget::UpDownWidget(TUpDown& upDown) : upDown_(&upDown) {
    setFocusPolicy(Qt::NoFocus);
    repeat_.setSingleShot(false);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        repeat_.setInterval(TUpDown::kRepeatIntervalMs);
        if (pressed_ && underMouse_) upDown_->Step(*pressed_);
    });
}

void UpDownWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = HalfAt(event->position().toPoint());
    underMouse_ = true;
    update();
    repeat_.start(TUpDown::kRepeatDelayMs);
    upDown_->Step(*pressed_);
}

// Off the arrow it pressed, the pointer pauses the repeat (the timer runs on but steps nothing);
// back over that arrow, the steps go on, as the platform's own up-down does.
void UpDownWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) return;
    const bool under = rect().contains(event->position().toPoint()) &&
                       HalfAt(event->position().toPoint()) == *pressed_;
    if (under != underMouse_) underMouse_ = under, update();
}

// The left button holds the arrow: another button pressed and released meanwhile changes nothing.
// Wherever the left button goes up, the widget hears it (it has the mouse until every button is
// up), and the repeat ends.
void UpDownWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Release();
}

void UpDownWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) Release();
    QWidget::changeEvent(event);
}

void UpDownWidget::hideEvent(QHideEvent*) { Release(); }

void UpDownWidget::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    const int half = height() / 2;
    PaintArrow(painter, QRect(0, 0, width(), half), TUDBtnType::btNext, QStyle::PE_IndicatorArrowUp);
    PaintArrow(painter, QRect(0, half, width(), height() - half), TUDBtnType::btPrev, QStyle::PE_IndicatorArrowDown);
}

TUDBtnType UpDownWidget::HalfAt(QPoint point) const {
    return point.y() < height() / 2 ? TUDBtnType::btNext : TUDBtnType::btPrev;
}

void UpDownWidget::PaintArrow(QStylePainter& painter, const QRect& area, TUDBtnType which,
                              QStyle::PrimitiveElement arrow) {
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = area;
    const bool down = pressed_ == which && underMouse_;
    option.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawPrimitive(QStyle::PE_PanelButtonBevel, option);
    QStyleOption arrowOption = option;
    arrowOption.rect = area.adjusted(area.width() / 4, area.height() / 4, -area.width() / 4, -area.height() / 4);
    painter.drawPrimitive(arrow, arrowOption);
}

void UpDownWidget::Release() {
    repeat_.stop();
    if (pressed_) pressed_.reset(), update();
}

}  // namespace vcl::detail
