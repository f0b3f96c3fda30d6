// SPDX-License-Identifier: GPL-3.0-or-later
// Lumetra: shows how a number in base two is built from powers of two.

#include "app/display_messages.h"
#include "app/lumetra_run.h"
#include "app/standard_streams.h"
#include "window/layer_texts.h"

#include <cstdio>

int main(int argc, char** argv) {
    lumetra::OpenStandardStreams();
    // The program takes no arguments; one given by mistake is answered, not silently dropped.
    if (argc > 1) {
        std::fprintf(stderr, "Aufruf: lumetra (ohne Argumente)\n");
        return 2;
    }
    lumetra::UseGermanLayerTexts();
    vcl::TApplication application(argc, argv, lumetra::DisplayFailureLine);
    return lumetra::RunLumetra(application);
}
