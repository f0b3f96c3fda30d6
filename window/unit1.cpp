#include "unit1.h"

namespace lumetra {

TForm1::TForm1(vcl::TComponent* owner) : vcl::TForm(owner) {
    SetName("Form1");
    SetCaption("Lumetra");
    SetBounds(281, 114, 1177, 640);
    SetClientSize(1169, 606);
    DoCreate();
}

}  // namespace lumetra
