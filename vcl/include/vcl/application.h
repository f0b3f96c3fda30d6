// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TApplication: the application object. It owns the forms, makes the first form created the
// main form, runs the message loop until the main form closes, derives the program's title from
// the program file's name, and shows every error that escapes a handler.

#include "vcl/component.h"
#include "vcl/display_failure.h"
#include "vcl/font_face.h"
#include "vcl/graphics.h"

#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vcl {

class TForm;
namespace backend {
class Session;
}

// What an error message box shows.
struct TMessageBoxContent {
    std::string Caption;
    std::string Text;
};

class TApplication : public TComponent {
public:
    // Uses the toolkit's running application when there is one (as in tests), else makes its
    // own from the program name alone (argv[0]). When no display can be used, or the display
    // goes while the program runs, prints the program's one line for it (word) and ends the
    // process with exit code 1.
    TApplication(int argc, char** argv, TDisplayFailureWording word = nullptr);
    ~TApplication() override;

    // Prepares the desktop: the style, the application icon and the title, and the program's
    // own faces (none are copied: they must live as long as the program). Comes before any text
    // is measured.
    void Initialize(std::span<const TFontFace> faces);
    // The faces that did not load; texts in them are drawn in whatever the system offers.
    const std::vector<TFontFace>& FacesNotLoaded() const { return facesNotLoaded_; }

    // Creates a form of class T owned by the application; the first becomes the main form.
    template <class T>
    void CreateForm(T*& reference) {
        reference = new T(this);
        if (!mainForm_) mainForm_ = reference;
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main form at its designed place, focuses its first tab stop and dispatches
    // input until the program is told to end. Returns the exit code.
    int Run();
    void Terminate();

    const std::string& Title() const { return title_; }
    // The icon of the program's task bar entry: a 32 x 32 XPM image, and the same picture at
    // larger sizes for displays of a higher pixel density. Neither is copied: both must be static
    // data that lives as long as the program (the toolkit decodes them when it first shows the icon).
    void SetIcon(const char* const* xpm, TLargerIcons larger = {});
    // The application id that names the program's desktop entry, so that the desktop matches
    // the window to its launcher.
    void SetDesktopFileName(const std::string& id);

    // EAbort is dropped; any other error is shown by ShowException.
    void HandleException(const std::exception& error);
    void ShowException(const std::exception& error);

    // When set, receives what an error box would show instead of a modal box opening.
    std::function<void(const TMessageBoxContent&)> OnShowMessageBox;

private:
    void HandOverIcon();

    std::unique_ptr<backend::Session> session_;
    TForm* mainForm_ = nullptr;
    // The application's icon, handed to the toolkit once the main form stands (see Run).
    const char* const* iconXpm_ = nullptr;
    TLargerIcons largerIcons_;
    bool iconHandedOver_ = false;
    std::string title_;
    std::vector<TFontFace> facesNotLoaded_;
};

// The one application object, set while it exists.
extern TApplication* Application;

// The title derived from the program file's path: the name after the last path separator, cut
// before its first full stop, every character after the first in lower case.
std::string TitleFromPath(const std::string& path);

}  // namespace vcl
