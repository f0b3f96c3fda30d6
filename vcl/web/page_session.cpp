// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_session.h"

#include "page_dom.h"
#include "page_canvas.h"
#include "page_fonts.h"
#include "page_window.h"
#include "vcl/system_colors.h"

#include <emscripten.h>

#include <cstdio>
#include <string>

namespace vcl::web {

namespace {

// The system colours as the page's styles name them.
std::string ColorProperties() {
    std::string declarations;
    const auto add = [&](const char* name, const char* suffix, TColor color) {
        // Exactly enough: "#", six digits and the closing zero. Rgb masks its result to 24 bits,
        // so a seventh digit cannot appear.
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%06x", Rgb(color));
        declarations.append("--lm-").append(name).append(suffix).append(":").append(hex).append(";");
    };
    // Each role gives two properties, such as "--lm-button" and "--lm-button-off", the second for
    // the disabled state.
    for (const backend::RoleColors& role : backend::SystemColors()) {
        add(role.Name, "", role.Normal);
        add(role.Name, "-off", role.Disabled);
    }
    return declarations;
}

}  // namespace

PageSession::PageSession() {
    // The page's side is started first, before the colours or any other call reaches it.
    page::Start();
    page::SetColors(ColorProperties());
}

std::vector<TFontFace> PageSession::Prepare(std::span<const TFontFace> faces) { return RegisterFontFaces(faces); }

// The page's program: its title is "Lumetra" whatever the file is called.
std::string PageSession::ProgramFile() const { return "Lumetra"; }

void PageSession::ActivateWindow(TForm&) {}

void PageSession::RunLoop() {
    // This has to come first, because the next call does not return. It leaves the runtime alive
    // with the globals undestroyed, so the functions in page_events.cpp can go on serving the
    // page's input.
    page::Shown();
    emscripten_exit_with_live_runtime();
}

void PageSession::Quit() { page::End(); }

void PageSession::SetApplicationIcon(const char* const* xpm, std::span<const TIconPicture> larger) { SetPageIcon(xpm, larger); }

void PageSession::SetDesktopFileName(const std::string&) {}

void PageSession::ShowErrorBox(const std::string& caption, const std::string& text) { page::ShowError(caption, text); }

}  // namespace vcl::web
