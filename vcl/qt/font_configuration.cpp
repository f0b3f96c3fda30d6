// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_configuration.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

#include <set>

namespace vcl::detail {

namespace {

// Whether one of the faces known to the toolkit (the program's own and any added for other
// characters, all application faces of the current configuration) has the character.
bool Registered(char32_t character) {
    FcFontSet* faces = FcConfigGetFonts(nullptr, FcSetApplication);
    for (int i = 0; faces && i < faces->nfont; ++i) {
        FcCharSet* characters = nullptr;
        if (FcPatternGetCharSet(faces->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch &&
            FcCharSetHasChar(characters, character))
            return true;
    }
    return false;
}

// Whether the face shares a family name with a face known to the toolkit. The toolkit would take
// such a face for one of that family's styles and draw with the style it knows, the program's.
bool SharesAFamily(FcPattern* face) {
    FcFontSet* known = FcConfigGetFonts(nullptr, FcSetApplication);
    FcChar8* family = nullptr;
    for (int n = 0; FcPatternGetString(face, FC_FAMILY, n, &family) == FcResultMatch; ++n)
        for (int i = 0; known && i < known->nfont; ++i) {
            FcChar8* knownFamily = nullptr;
            for (int k = 0; FcPatternGetString(known->fonts[i], FC_FAMILY, k, &knownFamily) == FcResultMatch; ++k)
                if (FcStrCmpIgnoreCase(family, knownFamily) == 0) return true;
        }
    return false;
}

// The file of the system's best face for the character in a plain sans-serif text, of a family
// the toolkit does not know yet; none when the system has no such face.
QString SystemFaceFor(char32_t character) {
    static FcConfig* const system = FcInitLoadConfigAndFonts();
    if (!system) return {};
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, character);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcConfigSubstitute(system, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* candidates = FcFontSort(system, pattern, FcFalse, nullptr, &result);
    QString file;
    for (int i = 0; candidates && i < candidates->nfont && file.isEmpty(); ++i) {
        FcPattern* face = candidates->fonts[i];
        FcCharSet* characters = nullptr;
        FcChar8* path = nullptr;
        if (FcPatternGetCharSet(face, FC_CHARSET, 0, &characters) == FcResultMatch &&
            FcCharSetHasChar(characters, character) && !SharesAFamily(face) &&
            FcPatternGetString(face, FC_FILE, 0, &path) == FcResultMatch)
            file = QString::fromUtf8(reinterpret_cast<const char*>(path));
    }
    if (candidates) FcFontSetDestroy(candidates);
    FcCharSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

void UseOwnFontConfiguration() {
    static bool done = false;
    if (done) return;
    done = true;
    FcConfig* config = FcConfigCreate();
    if (!config) return;
    // The current configuration keeps a reference of its own.
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

void CoverCharacters(const QString& text) {
    // Characters no face of the system has: looked for once.
    static std::set<char32_t> nowhere;
    if (!qGuiApp) return;
    for (const char32_t character : text.toUcs4()) {
        if (character <= 0xFF || nowhere.contains(character) || Registered(character)) continue;
        const QString file = SystemFaceFor(character);
        if (file.isEmpty() || QFontDatabase::addApplicationFont(file) < 0 || !Registered(character))
            nowhere.insert(character);
    }
}

}  // namespace vcl::detail
