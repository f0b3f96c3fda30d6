// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font configuration the toolkit works with: the program's own, not the system's.

#include <QString>

namespace vcl::detail {

// Makes a font configuration of the program's own the current one, before the toolkit asks for
// fonts: it holds no system font and no rule, so the toolkit neither reads the system's rule
// files nor matches against them, and the program's faces (registered later) are all it finds.
// The program's rendering (light hinting, antialiasing) is set on its fonts, so nothing of the
// system's rules is missed. Called before the application object is made; does nothing again.
void UseOwnFontConfiguration();

// Makes every character of text drawable before the toolkit shapes it: for a character that no
// registered face has, a face of the system that has it is registered, found in the system's
// font configuration, which is read then and only then. Characters up to U+00FF are in the
// program's faces and cost nothing to check.
void CoverCharacters(const QString& text);

}  // namespace vcl::detail
