// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop backend: the component layer realised with Qt Widgets.

#include "vcl/backend.h"

namespace vcl::detail {

class QtBackend : public backend::Backend {
public:
    TTextExtent MeasureText(const TFont& font, const std::string& text) override;
};

}  // namespace vcl::detail
