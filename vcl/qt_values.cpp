/*
 * Converts the layer's colours, fonts and XPM and PNG pictures into the Qt values that widgets
 * draw with.
 */
#include "vcl/qt_values.h"

#include <QPixmap>

namespace vcl::detail {

QColor ToQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    // Red is the low byte: 0x0000FF gives pure red, 0xFF0000 pure blue.
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

QIcon ToQIcon(const char* const* xpm, TLargerIcons larger) {
    QIcon icon(QPixmap{xpm});
    for (const std::span<const unsigned char> png : larger) {
        QPixmap picture;
        picture.loadFromData(png.data(), uint(png.size()), "PNG");
        icon.addPixmap(picture);
    }
    return icon;
}

const QFont& ToQFont(const TFont& font) { return font.Resolve().font; }

}  // namespace vcl::detail
