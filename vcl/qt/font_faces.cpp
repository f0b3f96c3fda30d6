// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_faces.h"

#include "qt_values.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QStringList>

namespace vcl::detail {

std::vector<TFontFace> RegisterFontFaces(std::span<const TFontFace> faces) {
    std::vector<TFontFace> failed;
    for (const TFontFace& face : faces) {
        // fromRawData wraps the bytes without copying them, so the memory behind face.File must
        // outlive the toolkit's use of the font.
        const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(face.File.data()), qsizetype(face.File.size()));
        const int id = QFontDatabase::addApplicationFontFromData(bytes);
        // A file that loads but does not offer the family named in face also counts as failed,
        // though it stays registered.
        if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(NameToQString(face.Family))) failed.push_back(face);
    }
    return failed;
}

}  // namespace vcl::detail
