// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layer's texts are UTF-8; Win32's are UTF-16.

#include <string>

namespace vcl::win32 {

std::wstring Wide(const std::string& text);
std::string Utf8(const std::wstring& text);

}  // namespace vcl::win32
