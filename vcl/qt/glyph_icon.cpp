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

constexpr int kSide = 18;

// Maps a colour of the art to the one painted: itself for the normal picture, white or grey
// for the two layers of the greyed one.
using Tint = std::function<QColor(const QColor&)>;

void Stroke(QPainter& p, const Tint& tint, const QPainterPath& path, const QColor& color, qreal width) {
    p.strokePath(path, QPen(tint(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// The art in the 18 x 18 grid of the pixel pictures.

void DrawOk(QPainter& p, const Tint& tint) {
    QPainterPath check;
    check.moveTo(2.5, 8.8);
    check.lineTo(6.6, 12.8);
    check.lineTo(14.6, 4.6);
    Stroke(p, tint, check, QColor(0x00, 0x40, 0x00), 3.6);
    Stroke(p, tint, check, QColor(0x00, 0xA0, 0x00), 2.0);
    Stroke(p, tint, check.translated(-0.35, -0.45), QColor(0x40, 0xE0, 0x40), 0.6);
}

void DrawNo(QPainter& p, const Tint& tint) {
    QPainterPath sign;
    sign.addEllipse(QPointF(8.5, 8.5), 6.9, 6.9);
    sign.moveTo(4.0, 4.6);
    sign.lineTo(12.6, 13.1);
    Stroke(p, tint, sign, QColor(0x80, 0x00, 0x00), 3.4);
    Stroke(p, tint, sign, QColor(0xFF, 0x00, 0x00), 2.0);
}

void DrawClose(QPainter& p, const Tint& tint) {
    const QColor black(0, 0, 0), light(0xE0, 0xA0, 0x60), leaf(0xA0, 0x50, 0x20), shade(0x70, 0x30, 0x10);
    // The doorway: a light frame round the dark opening.
    p.fillRect(QRectF(8, 1, 8, 15), tint(black));
    p.setPen(QPen(tint(light), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(9.0, 2.0, 6.0, 13.0));
    // The leaf, swung out towards the viewer: taller at its free edge.
    const QPolygonF outline{{2, 0}, {8, 1}, {8, 16}, {2, 17}};
    p.setPen(QPen(tint(black), 0.9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(tint(leaf));
    p.drawPolygon(outline);
    p.setPen(Qt::NoPen);
    p.setBrush(tint(shade));
    p.drawRect(QRectF(4, 4, 2, 4));
    p.drawRect(QRectF(4, 10, 2, 4));
    p.setBrush(tint(light));
    p.drawRect(QRectF(2.9, 1.2, 0.9, 14.6));
    p.setBrush(tint(QColor(0xFF, 0xFF, 0x00)));
    p.drawEllipse(QPointF(5.0, 9.0), 1.1, 1.1);
}

// One picture of side pixels; the greyed one is the art in grey over a white copy of itself
// shifted one pixel down and to the right, as in the pixel pictures.
QPixmap Draw(Glyph glyph, int side, bool greyed) {
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(qreal(side) / kSide, qreal(side) / kSide);
    const auto art = [&](const Tint& tint) {
        switch (glyph) {
        case Glyph::Ok: DrawOk(p, tint); break;
        case Glyph::No: DrawNo(p, tint); break;
        case Glyph::Close: DrawClose(p, tint); break;
        case Glyph::None: break;
        }
    };
    if (greyed) {
        p.save();
        p.translate(1, 1);
        art([](const QColor&) { return QColor(Qt::white); });
        p.restore();
        art([](const QColor&) { return QColor(0x80, 0x80, 0x80); });
    } else {
        art([](const QColor& c) { return c; });
    }
    return picture;
}

const char* const* PixelPictures(Glyph glyph) {
    switch (glyph) {
    case Glyph::Ok: return glyphs::kOk;
    case Glyph::No: return glyphs::kNo;
    case Glyph::Close: return glyphs::kClose;
    case Glyph::None: break;
    }
    return nullptr;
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
    // The 18 x 18 pictures pixel for pixel: they lie side by side, and their bottom-left pixel
    // gives the colour that is drawn transparent.
    QPixmap PixelPicture(QIcon::Mode mode) {
        if (pair_.isNull()) {
            pair_ = PixmapOf(DecodeXpm(PixelPictures(glyph_), XpmKey::BottomLeft));
        }
        return pair_.copy(mode == QIcon::Disabled ? kSide : 0, 0, kSide, kSide);
    }

    Glyph glyph_;
    QPixmap pair_;
    std::map<std::pair<int, bool>, QPixmap> drawn_;
};

}  // namespace

QIcon GlyphIcon(Glyph glyph) {
    if (!PixelPictures(glyph)) return {};
    return QIcon(new GlyphEngine(glyph));
}

}  // namespace vcl::detail
