// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_canvas.h"

#include "qt_graphics.h"
#include "qt_values.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <map>
#include <tuple>

namespace vcl::detail {

QtCanvas::QtCanvas(QPainter& painter, const QRegion* exposed)
    : painter_(painter), exposed_(exposed), exposedBounds_(exposed ? exposed->boundingRect() : QRect()) {}

// The bounding box first, then the region itself: a switch repaints small, distant areas.
bool QtCanvas::Exposed(const TRect& area) const {
    const QRect rect(area.Left, area.Top, area.Width(), area.Height());
    return !exposed_ || (exposedBounds_.intersects(rect) && exposed_->intersects(rect));
}

void QtCanvas::EnterChild(const TRect& bounds) {
    painter_.save();
    painter_.setClipRect(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    painter_.translate(bounds.Left, bounds.Top);
}

void QtCanvas::LeaveChild() { painter_.restore(); }

void QtCanvas::FillRect(const TRect& rect, TColor color) {
    painter_.fillRect(rect.Left, rect.Top, rect.Width(), rect.Height(), ToQColor(color));
}

void QtCanvas::TextOut(int x, int y, const std::string& text, const TFont& font) {
    QPainter& p = painter_;
    const QtFont& loaded = backend::LoadedFontOf<QtFont>(font);
    const QStaticText& layout = loaded.Layout(text);
    p.setFont(loaded.Font());
    p.setPen(ToQColor(font.Color()));
    p.drawStaticText(x, y, layout);
}

namespace {

// On a display of ratio 1 the figures are drawn pixel for pixel with a one-pixel pen, as
// designed. On a denser display a pen one logical pixel wide keeps outlines as heavy as at
// ratio 1, and circles are anti-aliased instead of stair-stepped.
bool Dense(const QPainter& p) { return p.device()->devicePixelRatio() != 1.0; }

QPen DensePen(TColor color) { return QPen(ToQColor(color), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin); }

// A rectangle whose one-pixel outline lies inside rect (right and bottom exclusive).
QRectF OutlineRect(const TRect& rect) {
    return QRectF(rect.Left + 0.5, rect.Top + 0.5, rect.Width() - 1.0, rect.Height() - 1.0);
}

// An ellipse of the given size and colours on a transparent ground. The board shows the same few
// discs over and over: each is drawn once and then copied, pixel for pixel the same.
const QImage& EllipseImage(int width, int height, QRgb brush, QRgb pen) {
    struct Key {
        int width, height;
        QRgb brush, pen;
        bool operator<(const Key& o) const {
            return std::tie(width, height, brush, pen) < std::tie(o.width, o.height, o.brush, o.pen);
        }
    };
    static std::map<Key, QImage> images;
    if (images.size() >= 64) images.clear();  // only a few kinds are ever shown at once
    const auto [at, added] = images.try_emplace(Key{width, height, brush, pen});
    if (added) {
        QImage& image = at->second;
        image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor::fromRgb(pen), 0));  // cosmetic: exactly one pixel wide
        p.setBrush(QColor::fromRgb(brush));
        // Qt's aliased outline covers width + 1 pixels; the rectangle's right and bottom edges
        // lie outside the ellipse.
        p.drawEllipse(QRect(0, 0, width - 1, height - 1));
    }
    return at->second;
}

}  // namespace

void QtCanvas::Ellipse(const TRect& rect, TColor brush, TColor pen) {
    QPainter& p = painter_;
    if (Dense(p)) {
        p.save();
        p.setBrush(ToQColor(brush));
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(DensePen(pen));
        p.drawEllipse(OutlineRect(rect));
        p.restore();
        return;
    }
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    p.drawImage(rect.Left, rect.Top,
                EllipseImage(rect.Width(), rect.Height(), ToQColor(brush).rgb(), ToQColor(pen).rgb()));
}

void QtCanvas::Line(int x1, int y1, int x2, int y2, TColor pen) {
    QPainter& p = painter_;
    if (Dense(p)) {
        // Through the middle of the end pixels, so the line covers them whole.
        p.setPen(DensePen(pen));
        p.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
        return;
    }
    // The bevels are all straight across or down: filling their pixels is far cheaper than
    // stroking, and covers exactly the same ones.
    if (x1 == x2 || y1 == y2) {
        p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))),
                   ToQColor(pen));
        return;
    }
    p.setPen(QPen(ToQColor(pen), 0));
    p.drawLine(x1, y1, x2, y2);
}

}  // namespace vcl::detail
