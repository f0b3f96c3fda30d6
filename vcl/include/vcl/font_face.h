// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A face that a program brings along to draw a font its windows name, so that they look the
// same whatever fonts the system has.

#include <span>
#include <string_view>

namespace vcl {

struct TFontFace {
    std::string_view Name;    // the face the windows name ("Courier New")
    std::string_view Family;  // the family the font file holds, drawing it in their place
    std::span<const unsigned char> File;  // the font file's bytes: static data of the program
};

}  // namespace vcl
