// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/static_text.h"

#include "vcl/backend.h"

namespace vcl {

TStaticText::TStaticText(TComponent* owner) : TCaptioned(owner) {
    // The text gets a plain container window, as there is no window kind of its own here.
    Attach(backend::TheBackend().CreateWindow(backend::WindowKind::Container, *this));
    SetBounds(0, 0, 65, 17);
}

}  // namespace vcl
