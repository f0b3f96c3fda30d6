// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The faces a window description names, and the faces that draw them. The drawing faces travel
// with the program as resources, so a window looks the same whatever fonts the system has.

#include <QString>

#include <string>

namespace vcl::detail {

// Makes the program's own faces known to the toolkit; one line on stderr for a face that does
// not load (texts in it are then drawn in whatever the system offers).
void RegisterFontFaces();

// Counts the registrations of faces: a font resolved under an earlier count is out of date.
unsigned FacesGeneration();

// The family that draws the named face: its stand-in, or the name itself when it has none.
QString DrawingFamily(const std::string& face);

}  // namespace vcl::detail
