// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt side of the layer's values, private to vcl/*.cpp (and to tests that look at real
// widgets): colours, fonts and texts converted to Qt's, and the painter behind a canvas.

#include "vcl/graphics.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QStaticText>
#include <QString>

#include <string>
#include <unordered_map>

namespace vcl {

struct TFont::Resolved {
    QFont font;
    QFontMetrics metrics;
    // The set of faces it was resolved among (FacesGeneration): once the program registers its
    // faces, a font resolved before is resolved again, or a text measured early would keep a
    // fallback face's width for the whole run.
    unsigned faces = 0;
    // Texts measured and laid out in this font. Controls share one description and often one
    // text (the base labels' "2"), so each text is shaped once per description, not at every
    // measurement and paint. The read-outs show ever new numbers: the caches stay small by
    // starting afresh when full.
    static constexpr std::size_t kCachedTexts = 256;
    mutable std::unordered_map<std::string, int> widths{};
    mutable std::unordered_map<std::string, QStaticText> layouts{};
};

namespace detail {

// The backend's font for a description, made when first asked for (and again once the program's
// faces are registered) and shared by every description of the same face, height and style.
const TFont::Resolved& Resolve(const TFont& font);
TTextExtent MeasureText(const TFont& font, const std::string& text);

QColor ToQColor(TColor color);
const QFont& ToQFont(const TFont& font);
// The XPM picture for a device pixel ratio of 1, and the larger pictures for denser displays.
// Malformed larger pictures (size not Side x Side x 4 bytes) are left out.
QIcon ToQIcon(const char* const* xpm, TLargerIcons larger);
inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQString(const QString& text) { return text.toStdString(); }

}  // namespace detail
}  // namespace vcl
