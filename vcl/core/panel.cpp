// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/panel.h"

#include "vcl/backend.h"

namespace vcl {

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
    Attach(backend::TheBackend().CreateWindow(backend::WindowKind::Container, *this));
    SetBounds(0, 0, 185, 41);
}

void TPanel::PaintBackground(TCanvas& canvas) const {
    // The last column and row inside the panel: 184 and 40 at the initial 185 by 41.
    const int right = Width() - 1, bottom = Height() - 1;
    canvas.FillRect({0, 0, Width(), Height()}, Color());
    canvas.Line(0, 0, right, 0, clBtnHighlight);
    canvas.Line(0, 0, 0, bottom, clBtnHighlight);
    // Drawn after the highlight, so the shadow wins wherever the lines meet at the corners.
    canvas.Line(0, bottom, right, bottom, clBtnShadow);
    canvas.Line(right, 0, right, bottom, clBtnShadow);
}

}  // namespace vcl
