// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// XPM images (the program's icon and the buttons' glyphs are compiled in as XPM) decoded to
// straight RGBA pixels, once for every backend.

#include <vector>

namespace vcl {

struct XpmPixels {
    int Width = 0, Height = 0;
    std::vector<unsigned char> Rgba;  // Height rows of Width pixels
};

// Which colour is drawn transparent besides "None": none other, or that of the bottom-left
// pixel (the key colour of the buttons' glyphs).
enum class XpmKey { None, BottomLeft };

// An image that does not decode gives no pixels.
XpmPixels DecodeXpm(const char* const* xpm, XpmKey key);

}  // namespace vcl
