// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own faces, compiled in as the bytes of their font files (made by the build from
// fonts/), private to window/font_faces.cpp.

#include <span>

namespace lumetra::fonts {

extern const std::span<const unsigned char> kSans;   // DejaVu Sans Condensed
extern const std::span<const unsigned char> kMono;   // Lumetra Mono bold (Liberation Mono, cut down)
extern const std::span<const unsigned char> kSerif;  // Lumetra Serif bold italic (Liberation Serif, cut down)

}  // namespace lumetra::fonts
