// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_session.h"

#include "page_dom.h"
#include "page_fonts.h"
#include "page_window.h"

#include <emscripten.h>

namespace vcl::web {

PageSession::PageSession() { page::Start(); }

std::vector<TFontFace> PageSession::Prepare(std::span<const TFontFace> faces) { return RegisterFontFaces(faces); }

// The page's program: its title is "Lumetra" whatever the file is called.
std::string PageSession::ProgramFile() const { return "Lumetra"; }

void PageSession::ActivateWindow(TForm&) {}

void PageSession::RunLoop() {
    page::Shown();
    emscripten_exit_with_live_runtime();
}

void PageSession::Quit() { page::End(); }

void PageSession::SetApplicationIcon(const char* const* xpm, std::span<const TIconPicture> larger) { SetPageIcon(xpm, larger); }

void PageSession::SetDesktopFileName(const std::string&) {}

void PageSession::ShowErrorBox(const std::string& caption, const std::string& text) { page::ShowError(caption, text); }

}  // namespace vcl::web
