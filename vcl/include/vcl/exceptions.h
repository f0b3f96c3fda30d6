// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error classes of the component layer. Every failure is an exception; the layer catches
// any exception where it calls a handler and hands it to the application object, which shows
// it (or, for EAbort, drops it silently).

#include <stdexcept>
#include <string>

namespace vcl {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A text that is not a number in range, and other failed conversions.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The silent abort: ends a handler without any message.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

// The text an error box shows: the message, with a full stop added when it is not empty and its
// last character has a code above that of the full stop.
std::string ErrorBoxText(const std::string& message);

}  // namespace vcl
