// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/up_down.h"

#include "accessible_events.h"
#include "handler_call.h"
#include "widget_host.h"

#include <QMouseEvent>
#include <QStyleOption>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace vcl {

namespace {

// Two arrow buttons stacked: up in the upper half, down in the lower. Pressing one steps once
// and, while it is held, repeats the step on a timer.
class UpDownWidget : public QWidget {
public:
    explicit UpDownWidget(TUpDown& upDown) : upDown_(&upDown) {
        setFocusPolicy(Qt::NoFocus);
        repeat_.setSingleShot(false);
        connect(&repeat_, &QTimer::timeout, this, [this] {
            // The press starts the timer with kRepeatDelayMs, which covers the first wait alone;
            // from the first tick on the timer runs at the repeat interval.
            repeat_.setInterval(TUpDown::kRepeatIntervalMs);
            // Off the pressed half the timer keeps ticking without stepping, so sliding back onto
            // it resumes the repeat.
            if (pressed_ && underMouse_) upDown_->Step(*pressed_);
        });
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        pressed_ = HalfAt(event->position().toPoint());
        underMouse_ = true;
        update();
        // Started before the step, because OnClick runs inside Step(): a handler that disables or
        // hides the widget leads to Release(), which must find the timer already running to stop
        // it.
        repeat_.start(TUpDown::kRepeatDelayMs);
        upDown_->Step(*pressed_);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!pressed_) return;
        // HalfAt() looks at y alone, so without the rectangle test a point beside or above the
        // widget would still match a half.
        const bool under = rect().contains(event->position().toPoint()) &&
                           HalfAt(event->position().toPoint()) == *pressed_;
        if (under != underMouse_) underMouse_ = under, update();
    }
    void mouseReleaseEvent(QMouseEvent*) override { Release(); }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::EnabledChange && !isEnabled()) Release();
        QWidget::changeEvent(event);
    }
    void hideEvent(QHideEvent*) override { Release(); }

    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        // An odd pixel goes to the lower half, as in HalfAt(): a height of 25 gives 12 rows to up
        // and 13 to down.
        const int half = height() / 2;
        PaintArrow(painter, QRect(0, 0, width(), half), TUDBtnType::btNext, QStyle::PE_IndicatorArrowUp);
        PaintArrow(painter, QRect(0, half, width(), height() - half), TUDBtnType::btPrev,
                   QStyle::PE_IndicatorArrowDown);
    }

private:
    TUDBtnType HalfAt(QPoint point) const {
        return point.y() < height() / 2 ? TUDBtnType::btNext : TUDBtnType::btPrev;
    }

    void PaintArrow(QStylePainter& painter, const QRect& area, TUDBtnType which, QStyle::PrimitiveElement arrow) {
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

    void Release() {
        repeat_.stop();
        if (pressed_) pressed_.reset(), update();
    }

    TUpDown* upDown_;
    QTimer repeat_;
    std::optional<TUDBtnType> pressed_;
    bool underMouse_ = false;
};

}  // namespace

TUpDown::TUpDown(TComponent* owner) : TWinControl(owner) {
    Attach(std::make_unique<detail::WidgetHost>(*this, new UpDownWidget(*this)));
    SetBounds(0, 0, 17, 25);
}

void TUpDown::SetMin(std::int16_t value) {
    // A position under the new minimum is pulled up to it: position 2 becomes 5 after SetMin(5).
    min_ = value;
    position_ = std::max(position_, min_);
}

void TUpDown::SetMax(std::int16_t value) {
    max_ = value;
    position_ = std::min(position_, max_);
}

void TUpDown::SetPosition(std::int16_t value) {
    // The upper bound is never below min_, as std::clamp requires; with a minimum of 5 and a
    // maximum of 3, every value becomes 5.
    const std::int16_t before = std::exchange(position_, std::clamp(value, min_, std::max(min_, max_)));
    if (position_ != before) detail::AccessibleValueChanged(*this);
}

void TUpDown::Step(TUDBtnType button) {
    const int step = button == TUDBtnType::btNext ? 1 : -1;
    // Computed in int, so a step up from 32767 gives 32768 and is clamped back before the
    // narrowing below.
    const int next = std::clamp(position_ + step, int(min_), int(std::max(min_, max_)));
    // At an end the position stays, the step is still reported as not moved, and OnClick is not
    // called.
    if (next == position_) {
        detail::AccessibleStepped(*this, false);
        return;
    }
    // Stored before the calls below, so that OnClick finds the new position in place.
    position_ = std::int16_t(next);
    detail::AccessibleValueChanged(*this);
    detail::AccessibleStepped(*this, true);
    detail::Invoke([&] {
        if (OnClick) OnClick(this, button);
    });
}

}  // namespace vcl
