// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt side of the layer's values, private to vcl/*.cpp (and to tests that look at real
// widgets): colours, fonts and texts converted to Qt's, and the painter behind a canvas.

#include "vcl/graphics.h"
#include "vcl/xpm_pixels.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <string>
#include <string_view>

namespace vcl {

namespace detail {

QColor ToQColor(TColor color);
// The XPM picture for a device pixel ratio of 1, and the larger pictures for denser displays.
// Malformed larger pictures (size not Side x Side x 4 bytes) are left out.
QIcon ToQIcon(const char* const* xpm, TLargerIcons larger);
// Decoded XPM pixels as a pixmap (a null one for pixels that did not decode).
QPixmap PixmapOf(const XpmPixels& pixels);
// Every text of the layer reaches the toolkit here; characters beyond the program's faces are
// made drawable on the way (font_configuration.h).
QString ToQString(const std::string& text);
inline std::string FromQString(const QString& text) { return text.toStdString(); }
// A name (of a face, a family) as it is, with nothing made drawable.
inline QString NameToQString(std::string_view name) { return QString::fromUtf8(name.data(), qsizetype(name.size())); }

}  // namespace detail
}  // namespace vcl
