// SPDX-License-Identifier: GPL-3.0-or-later
// A window whose creation fails with an error, as a handler of the program's might: the error
// box is shown with the application title (from this program file's name) and the window still
// opens; closing it ends the program with exit code 0.

#include "vcl/application.h"
#include "vcl/exceptions.h"
#include "vcl/form.h"
#include "window/font_faces.h"

namespace {

class ProbeForm : public vcl::TForm {
public:
    explicit ProbeForm(vcl::TComponent* owner) : TForm(owner) {
        SetCaption("Probe");
        SetBounds(100, 100, 300, 200);
        SetClientSize(292, 166);
        OnCreate = [](vcl::TObject*) { throw vcl::Exception("Warum?"); };
        DoCreate();
    }
};

}  // namespace

int main(int argc, char** argv) {
    vcl::TApplication application(argc, argv);
    application.Initialize(lumetra::FontFaces());
    ProbeForm* form = nullptr;
    application.CreateForm(form);
    return application.Run();
}
