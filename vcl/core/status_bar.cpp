// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/status_bar.h"

#include "vcl/backend.h"

namespace vcl {

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {
    Attach(backend::TheBackend().CreateWindow(backend::WindowKind::StatusBar, *this));
    // Only the height of 19 is chosen here; alBottom then places the bar at the lower edge.
    SetBounds(0, 0, 0, 19);
    SetAlign(TAlign::alBottom);
}

}  // namespace vcl
