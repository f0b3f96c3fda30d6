// SPDX-License-Identifier: GPL-3.0-or-later
// The form's OnCreate, called through the layer's handler barrier, which the backend still holds.
#include "vcl/form.h"

#include "handler_call.h"

namespace vcl {

void TForm::DoCreate() {
    detail::Invoke([this] {
        if (OnCreate) OnCreate(this);
    });
}

}  // namespace vcl
