// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own faces, compiled in as the bytes of their font files (made by the build from
// fonts/), private to vcl/*.cpp.

#include <span>

namespace vcl::detail::fonts {

extern const std::span<const unsigned char> kSans;   // DejaVu Sans Condensed
extern const std::span<const unsigned char> kMono;   // Liberation Mono bold
extern const std::span<const unsigned char> kSerif;  // Liberation Serif bold italic

}  // namespace vcl::detail::fonts
