// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's part in a page: the faces given to the browser, the page's icon, and the
// browser's own loop, which the program hands its input over to.

#include "vcl/backend.h"

namespace vcl::web {

class PageSession : public backend::Session {
public:
    PageSession();

    std::vector<TFontFace> Prepare(std::span<const TFontFace> faces) override;
    std::string ProgramFile() const override;
    void ActivateWindow(TForm& form) override;
    // Hands over to the browser, which dispatches the input from now on: main does not go on.
    void RunLoop() override;
    // Ends the program in the page: no more input is taken, and the page says so.
    void Quit() override;
    void SetApplicationIcon(const char* const* xpm, std::span<const TIconPicture> larger) override;
    void SetDesktopFileName(const std::string& id) override;
    // A page cannot wait for a box to be closed: the box opens modal over the page and the
    // program goes on with the event it was handling, as it would once the box closed.
    void ShowErrorBox(const std::string& caption, const std::string& text) override;
};

}  // namespace vcl::web
