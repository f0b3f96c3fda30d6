// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/conversions.h"

#include "vcl/exceptions.h"
#include "vcl/texts.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <cmath>
#include <cstdio>
#include <string>

namespace vcl {

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

std::int64_t StrToInt64(const std::string& text) {
    const char* first = text.data();
    const char* const last = first + text.size();
    const bool plus = first != last && *first == '+';
    if (plus) ++first;  // from_chars takes a leading "-" itself, but not "+"
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(first, last, value);
    const bool twoSigns = plus && first != last && *first == '-';
    if (error != std::errc() || stop != last || twoSigns) {
        std::string message = LayerTexts().InvalidInteger;
        if (const auto at = message.find("%s"); at != std::string::npos) message.replace(at, 2, text);
        throw EConvertError(message);
    }
    return value;
}

long double Ln(long double x) { return std::log(x); }
long double Exp(long double x) { return std::exp(x); }

std::string FloatToStrF(double value, TFloatFormat /*format*/, int precision, int digits) {
    precision = std::clamp(precision, 1, 40);
    digits = std::clamp(digits, 0, 40);
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : value > 0 ? "INF" : "-INF";

    // The value rounded to `precision` significant digits, as sign, digit string and the
    // decimal exponent of its first digit.
    // (to_chars writes what printf's %.*e would, without parsing a format at every call; a
    // library without floating-point to_chars, as the browser build's, takes printf.)
    char scientific[80];
#if __cpp_lib_to_chars >= 201611L
    *std::to_chars(scientific, scientific + sizeof scientific - 1, value, std::chars_format::scientific, precision - 1).ptr = '\0';
#else
    std::snprintf(scientific, sizeof scientific, "%.*e", precision - 1, value);
#endif
    const std::string_view sci = scientific;
    const bool negative = sci.front() == '-';
    const std::size_t mantissaStart = negative ? 1 : 0;
    const std::size_t ePos = sci.find('e');
    std::string significant;
    for (char c : sci.substr(mantissaStart, ePos - mantissaStart))
        if (c != '.') significant += c;
    const int exponent = std::atoi(scientific + ePos + 1);

    // Fewer decimals than significant digits behind the point: round once, at the decimals.
    const int decimalsAvailable = precision - 1 - exponent;
    std::string text;
    if (digits < decimalsAvailable) {
        // Half away from zero, as a reader expects (printf would round half to even).
        const long double scale = std::pow(10.0L, digits);
        const long double rounded = std::round(value * scale) / scale;
        char fixed[400];
        // Whole numbers (the usual case: counts and weights) convert as integers, many times faster.
        const bool whole = digits == 0 && std::fabs(rounded) < 1e18L;
#if __cpp_lib_to_chars >= 201611L
        text.assign(fixed, whole ? std::to_chars(fixed, fixed + sizeof fixed, static_cast<long long>(rounded)).ptr
                                 : std::to_chars(fixed, fixed + sizeof fixed, rounded, std::chars_format::fixed, digits).ptr);
#else
        if (whole) text.assign(fixed, std::to_chars(fixed, fixed + sizeof fixed, static_cast<long long>(rounded)).ptr);
        else text.assign(fixed, std::size_t(std::snprintf(fixed, sizeof fixed, "%.*Lf", digits, rounded)));
#endif
    } else {
        // Lay the significant digits out around the decimal point, zeros beyond them.
        const int integerDigits = exponent + 1;
        std::string integerPart, fraction;
        if (integerDigits <= 0) integerPart = "0";
        for (int index = 0; index < integerDigits; ++index)
            integerPart += index < precision ? significant[index] : '0';
        for (int place = 1; place <= digits; ++place) {
            const int index = integerDigits - 1 + place;
            fraction += index >= 0 && index < precision ? significant[index] : '0';
        }
        text = (negative ? "-" : "") + integerPart + (digits > 0 ? "." + fraction : "");
    }
    if (text.front() == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);  // a value that rounds to zero shows no sign
    return text;
}

}  // namespace vcl
