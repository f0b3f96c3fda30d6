// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyph_icon.h"

#include "qt_values.h"
#include "vcl/glyphs.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>
#include <map>
#include <utility>

namespace vcl::detail {

namespace {

using glyphs::kSide;

// Maps a colour of the art to the one painted: itself for the normal picture, white or grey
// for the two layers of the greyed one.
using Tint = std::function<QColor(TColor)>;

QPointF ToQPoint(const glyphs::Point& p) { return {p.X, p.Y}; }
QRectF Rectangle(const glyphs::Mark& mark) { return {mark.Corner.X, mark.Corner.Y, mark.Size.X, mark.Size.Y}; }

void DrawMark(QPainter& p, const Tint& tint, const glyphs::Mark& mark) {
    switch (mark.Kind) {
    case glyphs::MarkKind::Stroke: {
        QPainterPath path;
        if (mark.Radius > 0) path.addEllipse(ToQPoint(mark.Centre), mark.Radius, mark.Radius);
        for (std::size_t i = 0; i < mark.Points.size(); ++i)
            i == 0 ? path.moveTo(ToQPoint(mark.Points[i])) : path.lineTo(ToQPoint(mark.Points[i]));
        p.strokePath(path, QPen(tint(mark.Color), mark.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        break;
    }
    case glyphs::MarkKind::Box:
        p.setPen(Qt::NoPen);
        p.setBrush(tint(mark.Color));
        p.drawRect(Rectangle(mark));
        break;
    case glyphs::MarkKind::Frame:
        p.setPen(QPen(tint(mark.Color), mark.Width));
        p.setBrush(Qt::NoBrush);
        p.drawRect(Rectangle(mark));
        break;
    case glyphs::MarkKind::Polygon: {
        QPolygonF outline;
        for (const glyphs::Point& point : mark.Points) outline << ToQPoint(point);
        p.setPen(QPen(tint(mark.Color), mark.Width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(tint(mark.Fill));
        p.drawPolygon(outline);
        break;
    }
    case glyphs::MarkKind::Disc:
        p.setPen(Qt::NoPen);
        p.setBrush(tint(mark.Color));
        p.drawEllipse(ToQPoint(mark.Centre), mark.Radius, mark.Radius);
        break;
    }
}

// One picture of side pixels drawn from the glyph's vector art.
QPixmap Draw(Glyph glyph, int side, bool greyed) {
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(qreal(side) / kSide, qreal(side) / kSide);
    const auto art = [&](const Tint& tint) {
        for (const glyphs::Mark& mark : glyphs::VectorArt(glyph)) DrawMark(p, tint, mark);
    };
    if (greyed) {
        p.save();
        p.translate(1, 1);
        art([](TColor) { return ToQColor(glyphs::kGreyedShine); });
        p.restore();
        art([](TColor) { return ToQColor(glyphs::kGreyedInk); });
    } else {
        art([](TColor c) { return ToQColor(c); });
    }
    return picture;
}

// Makes each picture only when a button first asks for it, at the ratio it asks for: a button
// that is built and never shown on a dense display costs no drawing (building the window must
// stay cheap, and most displays have a ratio of 1).
class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(Glyph glyph) : glyph_(glyph) {}

    QIconEngine* clone() const override { return new GlyphEngine(glyph_); }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return size.boundedTo(QSize(kSide, kSide));
    }
    QPixmap pixmap(const QSize&, QIcon::Mode mode, QIcon::State) override { return PixelPicture(mode); }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        if (scale <= 1.0) return PixelPicture(mode);
        const int side = qMax(size.width(), size.height());
        const bool greyed = mode == QIcon::Disabled;
        auto [at, added] = drawn_.try_emplace({side, greyed});
        if (added) at->second = Draw(glyph_, side, greyed);
        return at->second;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap picture = scaledPixmap(rect.size() * ratio, mode, state, ratio);
        picture.setDevicePixelRatio(ratio > 1.0 ? ratio : 1.0);
        painter->drawPixmap(rect, picture);
    }

private:
    // The 18 x 18 pictures pixel for pixel.
    QPixmap PixelPicture(QIcon::Mode mode) {
        if (pair_.isNull()) pair_ = PixmapOf(glyphs::PixelPictures(glyph_));
        return pair_.copy(mode == QIcon::Disabled ? kSide : 0, 0, kSide, kSide);
    }

    Glyph glyph_;
    QPixmap pair_;
    std::map<std::pair<int, bool>, QPixmap> drawn_;
};

}  // namespace

QIcon GlyphIcon(Glyph glyph) {
    if (glyph == Glyph::None) return {};
    return QIcon(new GlyphEngine(glyph));
}

}  // namespace vcl::detail
