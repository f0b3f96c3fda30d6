// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a font keeps the backend's realisation of its description (see TFont::Resolved): a
// backend reads and fills it; a change to the description empties it.

#include "vcl/graphics.h"

#include <memory>

namespace vcl::backend {

struct FontSlot {
    static std::shared_ptr<const TFont::Resolved>& Of(const TFont& font) { return font.resolved_; }
};

}  // namespace vcl::backend
