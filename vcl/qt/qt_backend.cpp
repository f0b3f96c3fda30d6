// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_backend.h"

#include "qt_values.h"

namespace vcl {

namespace detail {

TTextExtent QtBackend::MeasureText(const TFont& font, const std::string& text) { return detail::MeasureText(font, text); }

}  // namespace detail

backend::Backend& backend::TheBackend() {
    static detail::QtBackend qt;
    return qt;
}

}  // namespace vcl
