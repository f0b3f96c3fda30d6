// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TLabel: one line of text painted by its parent (see TCaptioned). It takes no focus and no input.

#include "vcl/captioned.h"

namespace vcl {

class TLabel : public TCaptioned<TGraphicControl, 0> {
public:
    explicit TLabel(TComponent* owner);

    void Paint(TCanvas& canvas) const override { PaintCaption(canvas); }
};

}  // namespace vcl
