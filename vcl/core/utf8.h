// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-8 texts as characters, for the few rules of the layer that look at characters rather than
// bytes.

#include <string>

namespace vcl::detail {

// Malformed bytes become U+FFFD each.
std::u32string DecodeUtf8(const std::string& text);
std::string EncodeUtf8(const std::u32string& text);
// The small letter of a capital of the Latin, Greek and Cyrillic alphabets; any other character
// as it is.
char32_t ToLower(char32_t c);

}  // namespace vcl::detail
