// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object for tests: created once, on the QApplication that QTEST_MAIN made,
// with the same style and font faces as the program. Error boxes are recorded, not opened.

#include "vcl/application.h"
#include "window/font_faces.h"
#include "window/layer_texts.h"

#include <QApplication>

#include <string>
#include <vector>

inline std::vector<vcl::TMessageBoxContent>& ShownMessageBoxes() {
    static std::vector<vcl::TMessageBoxContent> shown;
    return shown;
}

inline vcl::TApplication& TestApplication() {
    static vcl::TApplication* application = [] {
        static int argc = 0;
        lumetra::UseGermanLayerTexts();
        auto* app = new vcl::TApplication(argc, nullptr);
        app->Initialize(lumetra::FontFaces());
        app->OnShowMessageBox = [](const vcl::TMessageBoxContent& box) { ShownMessageBoxes().push_back(box); };
        return app;
    }();
    return *application;
}
