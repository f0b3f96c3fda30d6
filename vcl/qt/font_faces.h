// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The faces a window names, and the program's own faces that draw them.

#include "vcl/font_face.h"

#include <QString>

#include <span>
#include <string>
#include <vector>

namespace vcl::detail {

// Makes the program's own faces known to the toolkit, read in place (the toolkit keeps no copy);
// returns those that did not load.
std::vector<TFontFace> RegisterFontFaces(std::span<const TFontFace> faces);
// Counts the registrations of faces: a font resolved under an earlier count is out of date.
unsigned FacesGeneration();
// The family that draws the named face: the program's own, or the name itself when it has none.
QString DrawingFamily(const std::string& face);

}  // namespace vcl::detail
