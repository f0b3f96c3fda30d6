// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/application.h"

#include "font_registry.h"
#include "handler_call.h"
#include "utf8.h"
#include "vcl/backend.h"
#include "vcl/exceptions.h"
#include "vcl/form.h"

#include <algorithm>

namespace vcl {

TApplication* Application = nullptr;

TApplication::TApplication(int argc, char** argv, TDisplayFailureWording word)
    : TComponent(nullptr), session_(backend::TheBackend().StartSession(argc, argv, word)) {
    Application = this;
    detail::SetErrorReport([this](const std::exception& error) { HandleException(error); });
}

TApplication::~TApplication() {
    DestroyComponents();
    if (Application == this) {
        Application = nullptr;
        detail::SetErrorReport({});
    }
}

void TApplication::Initialize(std::span<const TFontFace> faces) {
    detail::RegisterFaces(faces);
    facesNotLoaded_ = session_->Prepare(faces);
    title_ = TitleFromPath(session_->ProgramFile());
}

int TApplication::Run() {
    if (mainForm_) {
        mainForm_->Show();
        HandOverIcon();
        session_->ActivateWindow(*mainForm_);
        if (!mainForm_->ActiveControl()) mainForm_->SelectNext(true);
    }
    session_->RunLoop();
    return 0;
}

void TApplication::Terminate() { session_->Quit(); }

void TApplication::SetIcon(const char* const* xpm, TLargerIcons larger) {
    iconXpm_ = xpm;
    largerIcons_ = larger;
    if (iconHandedOver_ && iconXpm_) session_->SetApplicationIcon(iconXpm_, largerIcons_);
}

// A window made while the toolkit knows an application icon is first given that icon, decoded
// and sent to the display, and then its own. So the toolkit learns the application's icon only
// once the main form stands (or an error box needs it); windows without an icon of their own
// get it then.
void TApplication::HandOverIcon() {
    if (iconHandedOver_) return;
    iconHandedOver_ = true;
    if (iconXpm_) session_->SetApplicationIcon(iconXpm_, largerIcons_);
}

void TApplication::SetDesktopFileName(const std::string& id) { session_->SetDesktopFileName(id); }

void TApplication::HandleException(const std::exception& error) {
    if (dynamic_cast<const EAbort*>(&error)) return;
    ShowException(error);
}

void TApplication::ShowException(const std::exception& error) {
    const auto* own = dynamic_cast<const Exception*>(&error);
    const TMessageBoxContent content{title_, ErrorBoxText(own ? own->Message() : error.what())};
    if (OnShowMessageBox) {
        OnShowMessageBox(content);
        return;
    }
    HandOverIcon();
    session_->ShowErrorBox(content.Caption, content.Text);
}

std::string TitleFromPath(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    name = name.substr(0, name.find('.'));
    if (name.empty()) return {};
    const std::u32string letters = detail::DecodeUtf8(name);
    std::u32string title(1, letters.front());
    std::transform(letters.begin() + 1, letters.end(), std::back_inserter(title), detail::ToLower);
    return detail::EncodeUtf8(title);
}

// Closing the main form ends the program.
void backend::FormClosed(TForm& form) {
    if (Application && Application->MainForm() == &form) Application->Terminate();
}

}  // namespace vcl
