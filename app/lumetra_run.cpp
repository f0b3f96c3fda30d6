// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/lumetra_run.h"

#include "window/font_faces.h"
#include "window/icons.h"
#include "window/unit1.h"

#include <cstdio>

namespace lumetra {

// Sets up the given application, reports on stderr the faces that are not loaded after Initialize,
// creates the main form and returns the result of the loop.
int RunLumetra(vcl::TApplication& application) {
    application.SetIcon(icons::kApplication, icons::kLargerPictures);
    application.SetDesktopFileName(LUMETRA_APP_ID);
    application.Initialize(FontFaces());
    // An unloaded face does not stop the start. The precision arguments bound each name by its
    // size.
    for (const vcl::TFontFace& face : application.FacesNotLoaded())
        std::fprintf(stderr, "Lumetra: Die Schrift „%.*s“ lässt sich nicht laden; Texte in „%.*s“ erscheinen in einer Ersatzschrift.\n",
                     int(face.Family.size()), face.Family.data(), int(face.Name.size()), face.Name.data());
    TForm1* form1 = nullptr;
    application.CreateForm(form1);
    return application.Run();
}

}  // namespace lumetra
