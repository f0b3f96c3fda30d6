// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/application.h"

#include "utf8.h"
#include "vcl/backend.h"

#include <algorithm>

namespace vcl {

std::string TitleFromPath(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    name = name.substr(0, name.find('.'));
    if (name.empty()) return {};
    const std::u32string letters = detail::DecodeUtf8(name);
    std::u32string title(1, letters.front());
    std::transform(letters.begin() + 1, letters.end(), std::back_inserter(title), detail::ToLower);
    return detail::EncodeUtf8(title);
}

// Every byte of a character beyond the ASCII range lies above the full stop, as the character does.
std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

// Closing the main form ends the program.
void backend::FormClosed(TForm& form) {
    if (Application && Application->MainForm() == &form) Application->Terminate();
}

}  // namespace vcl
