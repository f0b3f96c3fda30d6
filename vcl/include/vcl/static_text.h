// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TStaticText: a windowed line of text (see TCaptioned) with no border and two pixels above and
// below the line. It is never a tab stop; it can take the focus only through the arrow keys.

#include "vcl/captioned.h"

namespace vcl {

class TStaticText : public TCaptioned<TWinControl, 4> {
public:
    explicit TStaticText(TComponent* owner);

protected:
    void PaintBackground(TCanvas& canvas) const override { PaintCaption(canvas); }
};

}  // namespace vcl
