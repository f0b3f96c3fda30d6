// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TPanel: a container filled with its colour, framed by a raised outer bevel of one pixel.

#include "vcl/control.h"

namespace vcl {

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Pane; }

protected:
    void PaintBackground(TCanvas& canvas) const override;
};

}  // namespace vcl
