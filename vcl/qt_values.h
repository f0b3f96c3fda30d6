#pragma once
// The Qt side of the layer's values, private to vcl/*.cpp (and to tests that look at real
// widgets): colours, fonts and texts converted to Qt's, and the painter behind a canvas.

#include "vcl/graphics.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <string>
#include <unordered_map>

namespace vcl {

struct TFont::Resolved {
    QFont font;
    QFontMetrics metrics;
    // Texts measured in this font. Controls share one description and often one text (the
    // base labels' "2"), so each text is measured once per description.
    mutable std::unordered_map<std::string, int> widths{};
};

class TCanvas::Impl {
public:
    explicit Impl(QPainter& painter) : painter(painter) {}
    QPainter& painter;
};

namespace detail {

QColor ToQColor(TColor color);
const QFont& ToQFont(const TFont& font);
inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQString(const QString& text) { return text.toStdString(); }

}  // namespace detail
}  // namespace vcl
