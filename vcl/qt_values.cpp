#include "vcl/qt_values.h"

namespace vcl::detail {

QColor ToQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

const QFont& ToQFont(const TFont& font) { return font.Resolve().font; }

}  // namespace vcl::detail
