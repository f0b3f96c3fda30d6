// SPDX-License-Identifier: GPL-3.0-or-later
// Lumetra: shows how a number in base two is built from powers of two.

#include "app/display_messages.h"
#include "vcl/application.h"
#include "window/font_faces.h"
#include "window/icons.h"
#include "window/layer_texts.h"
#include "window/unit1.h"

#include <cstdio>

int main(int argc, char** argv) {
    // The program takes no arguments; one given by mistake is answered, not silently dropped.
    if (argc > 1) {
        std::fprintf(stderr, "Aufruf: lumetra (ohne Argumente)\n");
        return 2;
    }
    lumetra::UseGermanLayerTexts();
    vcl::TApplication application(argc, argv, lumetra::DisplayFailureLine);
    application.SetIcon(lumetra::icons::kApplication, lumetra::icons::kLargerPictures);
    application.SetDesktopFileName(LUMETRA_APP_ID);
    application.Initialize(lumetra::FontFaces());
    for (const vcl::TFontFace& face : application.FacesNotLoaded())
        std::fprintf(stderr, "Lumetra: Die Schrift „%.*s“ lässt sich nicht laden; Texte in „%.*s“ erscheinen in einer Ersatzschrift.\n",
                     int(face.Family.size()), face.Family.data(), int(face.Name.size()), face.Name.data());
    lumetra::TForm1* form1 = nullptr;
    application.CreateForm(form1);
    return application.Run();
}
