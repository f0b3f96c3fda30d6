// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/exceptions.h"

namespace vcl {

// Every byte of a character beyond the ASCII range lies above the full stop, as the character does.
std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

}  // namespace vcl
