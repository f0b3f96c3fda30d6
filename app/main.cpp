// Lumetra: shows how a number in base two is built from powers of two.

#include "vcl/application.h"
#include "window/icons.h"
#include "window/unit1.h"

int main(int argc, char** argv) {
    vcl::TApplication application(argc, argv);
    application.SetIcon(lumetra::icons::kApplication);
    application.Initialize();
    lumetra::TForm1* form1 = nullptr;
    application.CreateForm(form1);
    return application.Run();
}
