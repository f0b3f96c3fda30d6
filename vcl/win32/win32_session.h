// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's part on Windows: the common controls, the faces, the message loop that
// routes every key through the dialog keys of its form, the icons and the error box.

#include "vcl/backend.h"

#include "win32_api.h"

namespace vcl::win32 {

class Win32Session : public backend::Session {
public:
    Win32Session();
    ~Win32Session() override;

    std::vector<TFontFace> Prepare(std::span<const TFontFace> faces) override;
    std::string ProgramFile() const override;
    void ActivateWindow(TForm& form) override;
    void RunLoop() override;
    void Quit() override;
    // The task bar shows the icon resource MAINICON; the pictures stand in where the program
    // file has none.
    void SetApplicationIcon(const char* const* xpm, std::span<const TIconPicture> larger) override;
    void SetDesktopFileName(const std::string&) override {}
    void ShowErrorBox(const std::string& caption, const std::string& text) override;

private:
    HICON taskBarIcon_ = nullptr;
    bool ownIcon_ = false;
};

}  // namespace vcl::win32
