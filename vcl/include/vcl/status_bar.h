// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TStatusBar: an empty bar aligned to the bottom edge of its parent over the whole width, with
// a size grip at its right end.

#include "vcl/control.h"

namespace vcl {

class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* owner);
    bool AcceptsFocus() const override { return false; }
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::StatusBar; }
};

}  // namespace vcl
