// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_faces.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QStringList>

namespace vcl::detail {

namespace {

// Translates the face names windows use into the families that draw them, through a table this
// span only views: the caller's array must outlive every later DrawingFamily call.
std::span<const TFontFace> registered;
unsigned facesGeneration = 0;

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

unsigned FacesGeneration() { return facesGeneration; }

std::vector<TFontFace> RegisterFontFaces(std::span<const TFontFace> faces) {
    ++facesGeneration;
    // A later call replaces the table rather than adding to it.
    registered = faces;
    std::vector<TFontFace> failed;
    for (const TFontFace& face : faces) {
        const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(face.File.data()), qsizetype(face.File.size()));
        const int id = QFontDatabase::addApplicationFontFromData(bytes);
        // A file that loads but lacks the expected family counts as failed too, since
        // DrawingFamily hands out that family name.
        if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(ToQString(face.Family))) failed.push_back(face);
    }
    return failed;
}

QString DrawingFamily(const std::string& face) {
    // The match is exact, case included, and the first entry wins.
    for (const TFontFace& own : registered)
        if (face == own.Name) return ToQString(own.Family);
    return QString::fromStdString(face);
}

}  // namespace vcl::detail
