// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the layer derives: the program's title from its file's path, and the text of an
// error box.

#include "vcl/application.h"
#include "vcl/exceptions.h"

#include <gtest/gtest.h>

using namespace vcl;

TEST(Texts, TitleFromPath) {
    const struct { const char* path; const char* title; } cases[] = {
        {"/usr/bin/lumetra", "lumetra"},  // the first character keeps its case
        {"/opt/LUMETRA", "Lumetra"},
        {"/opt/lUMETRA", "lumetra"},
        {"/opt/Binaer.Rechner.exe", "Binaer"},  // cut at the first full stop
        {"C:\\Programme\\PROJECT1.EXE", "Project1"},
        {"/opt/ÜBUNG", "Übung"},
        {"/opt/ÜBUNG-ÄÖÜ-ĄĆ-ΣΩ-ЖЯ", "Übung-äöü-ąć-σω-жя"},
        {"/opt/v1.2/Lumetra", "Lumetra"},  // a full stop in a folder only
        {"/opt/", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TitleFromPath(c.path), c.title) << c.path;
}

TEST(Texts, ErrorBoxText) {
    const struct { const char* message; const char* text; } cases[] = {
        {"'x' ist kein gültiger Integerwert", "'x' ist kein gültiger Integerwert."},
        {"Fehler 7", "Fehler 7."},
        {"Fertig.", "Fertig."},
        {"Halt!", "Halt!"},
        {"(so)", "(so)"},
        {"Wirklich?", "Wirklich?."},
        {"Größe", "Größe."},
        {"Maß", "Maß."},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.text) << c.message;
}
