// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own faces, made known to the toolkit.

#include "vcl/font_face.h"

#include <span>
#include <vector>

namespace vcl::detail {

// Makes the program's own faces known to the toolkit, read in place (the toolkit keeps no copy);
// returns those that did not load.
std::vector<TFontFace> RegisterFontFaces(std::span<const TFontFace> faces);

}  // namespace vcl::detail
