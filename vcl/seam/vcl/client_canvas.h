// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vcl/graphics.h"

namespace vcl::backend {

// What a backend paints a windowed control's client area on (see NativeWindow::PaintClient):
// a canvas that also says which part is being repainted, and moves its origin to each painted
// child in turn, clipping what the child paints to the child's bounds.
class ClientCanvas : public TCanvas {
public:
    // Whether any of the area (in client coordinates) is being repainted.
    virtual bool Exposed(const TRect& area) const = 0;
    // The origin moves to the child's top-left corner, and painting stays within its bounds;
    // LeaveChild undoes it.
    virtual void EnterChild(const TRect& bounds) = 0;
    virtual void LeaveChild() = 0;
};

}  // namespace vcl::backend
