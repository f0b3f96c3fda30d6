// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's part on the desktop, realised with a QApplication.

#include "context_menu_filter.h"
#include "dialog_key_filter.h"
#include "vcl/backend.h"

#include <QApplication>

#include <memory>
#include <string>

namespace vcl::detail {

class QtSession : public backend::Session {
public:
    QtSession(int argc, char** argv, TDisplayFailureWording word);
    ~QtSession() override;

    std::vector<TFontFace> Prepare(std::span<const TFontFace> faces) override;
    std::string ProgramFile() const override;
    void ActivateWindow(TForm& form) override;
    void RunLoop() override;
    void Quit() override;
    void SetApplicationIcon(const char* const* xpm, std::span<const TIconPicture> larger) override;
    void SetDesktopFileName(const std::string& id) override;
    void ShowErrorBox(const std::string& caption, const std::string& text) override;

private:
    // Qt keeps its arguments for the application's lifetime; it gets the program name alone,
    // so that no command-line option of the toolkit can change the window.
    std::string programName_;
    char* arguments_[2] = {};
    int argumentCount_ = 1;
    std::unique_ptr<QApplication> ownApplication_;
    DialogKeyFilter keyFilter_;
    ContextMenuFilter menuFilter_;
};

}  // namespace vcl::detail
