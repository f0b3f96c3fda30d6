// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/graphics.h"

#include "vcl/font_faces.h"
#include "vcl/qt_values.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>

#include <algorithm>
#include <map>
#include <tuple>
#include <cmath>

namespace vcl {

TColor ColorToRGB(TColor color) {
    if ((std::uint32_t(color) & 0xFF000000u) != 0xFF000000u) return color & 0x00FFFFFF;
    const QPalette palette = QApplication::palette();
    QColor c;
    switch (color & 0xFF) {
    case 8: c = palette.color(QPalette::WindowText); break;
    case 15: c = palette.color(QPalette::Button); break;
    case 16: c = palette.color(QPalette::Dark); break;
    case 20: c = palette.color(QPalette::Light); break;
    case 21: c = palette.color(QPalette::Shadow); break;
    default: c = Qt::black; break;  // the window frame, and any other system colour
    }
    return RGB(c.red(), c.green(), c.blue());
}

TFont::TFont(const TFont& o)
    : resolved_(o.resolved_), name_(o.name_), height_(o.height_), style_(o.style_), color_(o.color_),
      charset_(o.charset_) {}

void TFont::SetName(const std::string& name) { if (name != name_) { name_ = name; Changed(); } }
void TFont::SetHeight(int height) { if (height != height_) { height_ = height; Changed(); } }
int TFont::Size() const { return int(std::lround(-height_ * 72.0 / PixelsPerInch)); }
void TFont::SetSize(int points) { SetHeight(-int(points * PixelsPerInch / 72)); }
void TFont::SetStyle(TFontStyles style) { if (style != style_) { style_ = style; Changed(); } }
void TFont::SetColor(TColor color) { if (color != color_) { color_ = color; Changed(); } }
void TFont::SetCharset(TFontCharset charset) { if (charset != charset_) { charset_ = charset; Changed(); } }

void TFont::Assign(const TFont& other) {
    if (*this == other) return;
    name_ = other.name_, height_ = other.height_, style_ = other.style_;
    color_ = other.color_, charset_ = other.charset_;
    resolved_ = other.resolved_;  // the same description: share the toolkit's font
    if (OnChange) OnChange();
}

bool TFont::operator==(const TFont& o) const {
    return name_ == o.name_ && height_ == o.height_ && style_ == o.style_ && color_ == o.color_ &&
           charset_ == o.charset_;
}

void TFont::Changed() {
    resolved_.reset();
    if (OnChange) OnChange();
}

namespace {

// The toolkit's font depends on the face, height and style alone. Every description with the same
// three shares one, with the texts measured and laid out in it, so a text is shaped once for the
// life of the program however many controls show it (the 32 base labels' "2"), whatever colour
// they show it in and however often a window is built. A window uses a handful of fonts; should a
// program use ever new ones, the list starts afresh when full.
std::shared_ptr<const TFont::Resolved> ResolveShared(const std::string& name, int height, TFontStyles style) {
    // Never destroyed: the toolkit's fonts must not be released after the toolkit is gone.
    static auto& known = *new std::map<std::tuple<std::string, int, TFontStyles>, std::shared_ptr<const TFont::Resolved>>;
    constexpr std::size_t kKnownFonts = 64;
    static unsigned knownFaces = 0;
    const unsigned faces = detail::FacesGeneration();
    const auto key = std::make_tuple(name, height, style);
    if (knownFaces != faces) {
        known.clear();
        knownFaces = faces;
    }
    if (const auto at = known.find(key); at != known.end()) return at->second;
    if (known.size() >= kKnownFonts) known.clear();
    QFont qfont(detail::DrawingFamily(name));
    // A negative height is the character height without internal leading: the em size.
    qfont.setPixelSize(std::max(1, height < 0 ? -height : height));
    qfont.setBold(HasStyle(style, TFontStyle::fsBold));
    qfont.setItalic(HasStyle(style, TFontStyle::fsItalic));
    qfont.setUnderline(HasStyle(style, TFontStyle::fsUnderline));
    // Light (vertical only) hinting whatever the system's font configuration asks for, so the
    // text looks the same everywhere: a desktop's default, and what the window shows.
    qfont.setHintingPreference(QFont::PreferVerticalHinting);
    return known[key] = std::make_shared<const TFont::Resolved>(TFont::Resolved{qfont, QFontMetrics(qfont), faces});
}

}  // namespace

const TFont::Resolved& TFont::Resolve() const {
    if (!resolved_ || resolved_->faces != detail::FacesGeneration()) resolved_ = ResolveShared(name_, height_, style_);
    return *resolved_;
}

void TBrush::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    if (OnChange) OnChange();
}

void TCanvas::FillRect(const TRect& rect, TColor color) {
    impl_.painter.fillRect(rect.Left, rect.Top, rect.Width(), rect.Height(), detail::ToQColor(color));
}

void TCanvas::TextOut(int x, int y, const std::string& text, const TFont& font) {
    QPainter& p = impl_.painter;
    const TFont::Resolved& resolved = font.Resolve();
    if (resolved.layouts.size() >= TFont::Resolved::kCachedTexts) resolved.layouts.clear();
    const auto [at, added] = resolved.layouts.try_emplace(text);
    if (added) {
        at->second.setTextFormat(Qt::PlainText);
        at->second.setText(detail::ToQString(text));
        at->second.prepare(QTransform(), resolved.font);
    }
    p.setFont(resolved.font);
    p.setPen(detail::ToQColor(font.Color()));
    p.drawStaticText(x, y, at->second);
}

namespace {

// On a display of ratio 1 the figures are drawn pixel for pixel with a one-pixel pen, as
// designed. On a denser display a pen one logical pixel wide keeps outlines as heavy as at
// ratio 1, and circles are anti-aliased instead of stair-stepped.
bool Dense(const QPainter& p) { return p.device()->devicePixelRatio() != 1.0; }

QPen DensePen(TColor color) { return QPen(detail::ToQColor(color), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin); }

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

void TCanvas::Ellipse(const TRect& rect, TColor brush, TColor pen) {
    QPainter& p = impl_.painter;
    if (Dense(p)) {
        p.save();
        p.setBrush(detail::ToQColor(brush));
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(DensePen(pen));
        p.drawEllipse(OutlineRect(rect));
        p.restore();
        return;
    }
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    p.drawImage(rect.Left, rect.Top,
                EllipseImage(rect.Width(), rect.Height(), detail::ToQColor(brush).rgb(), detail::ToQColor(pen).rgb()));
}

void TCanvas::Line(int x1, int y1, int x2, int y2, TColor pen) {
    QPainter& p = impl_.painter;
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
                   detail::ToQColor(pen));
        return;
    }
    p.setPen(QPen(detail::ToQColor(pen), 0));
    p.drawLine(x1, y1, x2, y2);
}

TTextExtent TextExtent(const TFont& font, const std::string& text) {
    const TFont::Resolved& resolved = font.Resolve();
    if (resolved.widths.size() >= TFont::Resolved::kCachedTexts) resolved.widths.clear();
    const auto [at, added] = resolved.widths.try_emplace(text, 0);
    if (added) at->second = resolved.metrics.horizontalAdvance(detail::ToQString(text));
    return {at->second, resolved.metrics.height()};
}

}  // namespace vcl
