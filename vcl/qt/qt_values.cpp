// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_values.h"

#include "font_configuration.h"

#include <QIconEngine>
#include <QImage>
#include <QPixmap>

namespace vcl::detail {

QString ToQString(const std::string& text) {
    QString converted = QString::fromStdString(text);
    // A character beyond U+00FF takes two bytes or more in UTF-8, the first of them 0xC4 or above.
    for (const char byte : text)
        if (static_cast<unsigned char>(byte) >= 0xC4) {
            CoverCharacters(converted);
            break;
        }
    return converted;
}

QColor ToQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

namespace {

// An icon whose pictures are decoded when something first asks for them rather than when the
// icon is set: the application's icon shows only on a message box, and a window built and never
// shown decodes nothing. Every answer comes from the icon of the decoded pictures, so the
// pictures shown are the ones an icon made at once would show.
class DecodedWhenAsked : public QIconEngine {
public:
    DecodedWhenAsked(const char* const* xpm, TLargerIcons larger) : xpm_(xpm), larger_(larger) {}

    QIconEngine* clone() const override { return new DecodedWhenAsked(*this); }
    bool isNull() override { return false; }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size / scale, scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon& Icon() {
        if (icon_.isNull()) {
            icon_.addPixmap(PixmapOf(DecodeXpm(xpm_, XpmKey::None)));
            for (const TIconPicture& picture : larger_) {
                if (picture.Side <= 0 || picture.Rgba.size() != std::size_t(picture.Side) * picture.Side * 4) continue;
                const QImage pixels(picture.Rgba.data(), picture.Side, picture.Side, picture.Side * 4, QImage::Format_RGBA8888);
                icon_.addPixmap(QPixmap::fromImage(pixels));
            }
        }
        return icon_;
    }

    const char* const* xpm_;
    TLargerIcons larger_;  // static data, as SetIcon requires
    QIcon icon_;
};

}  // namespace

QPixmap PixmapOf(const XpmPixels& pixels) {
    if (pixels.Rgba.empty()) return {};
    return QPixmap::fromImage(QImage(pixels.Rgba.data(), pixels.Width, pixels.Height, pixels.Width * 4, QImage::Format_RGBA8888));
}

QIcon ToQIcon(const char* const* xpm, TLargerIcons larger) { return QIcon(new DecodedWhenAsked(xpm, larger)); }

}  // namespace vcl::detail
