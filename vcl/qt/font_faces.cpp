// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_faces.h"

#include "font_files.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFontDatabase>

#include <cstdio>

namespace vcl::detail {

namespace {

// Each named face and the face of the same metrics that stands in for it, in the one style the
// window uses it in: a 13-pixel line at 11 pixels for "MS Sans Serif", the widths of
// "Courier New" and "Times New Roman" (Liberation Mono and Serif, renamed as cut down).
struct StandIn {
    const char* face;
    const char* family;
    const std::span<const unsigned char>& file;
};
const StandIn kStandIns[] = {
    {"MS Sans Serif", "DejaVu Sans Condensed", fonts::kSans},
    {"Courier New", "Lumetra Mono", fonts::kMono},
    {"Times New Roman", "Lumetra Serif", fonts::kSerif},
};

unsigned facesGeneration = 0;

}  // namespace

unsigned FacesGeneration() { return facesGeneration; }

void RegisterFontFaces() {
    ++facesGeneration;
    for (const StandIn& s : kStandIns) {
        // Read in place from the program's image: the toolkit keeps no copy of its own.
        const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(s.file.data()), qsizetype(s.file.size()));
        const int id = QFontDatabase::addApplicationFontFromData(bytes);
        if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(s.family)))
            std::fprintf(stderr, "%s: Die Schrift \"%s\" lässt sich nicht laden; Texte in \"%s\" erscheinen in einer Ersatzschrift.\n",
                         qPrintable(QCoreApplication::applicationName()), s.family, s.face);
    }
}

QString DrawingFamily(const std::string& face) {
    for (const StandIn& s : kStandIns)
        if (face == s.face) return QString::fromLatin1(s.family);
    return QString::fromStdString(face);
}

}  // namespace vcl::detail
