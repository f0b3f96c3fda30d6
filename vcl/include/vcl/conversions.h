// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text and number conversions used by captions and read-outs. Plain decimal text throughout:
// digits only, "-" before a negative value, no separators, no exponent.

#include <cstdint>
#include <string>

namespace vcl {

std::string IntToStr(std::int64_t value);

// Reads a signed 64-bit decimal integer: an optional sign, then at least one digit and nothing
// else (leading zeros allowed). Anything else, spaces included, and any value outside the
// signed 64-bit range raises EConvertError with the layer's InvalidInteger text (vcl/texts.h).
std::int64_t StrToInt64(const std::string& text);

// Natural logarithm and exponential in extended (80-bit on x86-64) precision.
long double Ln(long double x);
long double Exp(long double x);

enum class TFloatFormat { ffFixed };

// Fixed-point text of value with `precision` significant digits and `digits` decimals; the
// decimal separator is ".", there are no thousands separators and never an exponent. Digits
// past the precision are rounded away (they read as zeros).
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);

}  // namespace vcl
