// SPDX-License-Identifier: GPL-3.0-or-later
// Lumetra in a page: the same program as on the desktop. main hands the loop over to the browser
// and ends, while the page goes on running the program: its application object outlives main.

#include "app/lumetra_run.h"
#include "window/layer_texts.h"

int main(int argc, char** argv) {
    lumetra::UseGermanLayerTexts();
    static vcl::TApplication application(argc, argv);
    return lumetra::RunLumetra(application);
}
