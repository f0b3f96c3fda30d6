#pragma once
// TForm1: the program's one window.

#include "form.h"

namespace lumetra {

class TForm1 : public vcl::TForm {
public:
    explicit TForm1(vcl::TComponent* owner);
};

}  // namespace lumetra
