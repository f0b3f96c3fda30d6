// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The icon a bitmap button shows for its glyph, private to vcl/*.cpp. At a device pixel ratio
// of 1 it holds the glyph's own 18 x 18 pictures pixel for pixel; for denser displays it holds
// the same design drawn from vector art at the display's resolution, so the glyph stays as
// sharp as the caption beside it.

#include "vcl/backend.h"

#include <QIcon>

namespace vcl::detail {

using Glyph = backend::ButtonGlyph;

QIcon GlyphIcon(Glyph glyph);

}  // namespace vcl::detail
