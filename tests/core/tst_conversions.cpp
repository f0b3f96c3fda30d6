// SPDX-License-Identifier: GPL-3.0-or-later
// Text and number conversions: integer text both ways, extended-precision logarithm and
// exponential, and fixed-point text.

#include "vcl/conversions.h"
#include "vcl/exceptions.h"
#include "vcl/texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using namespace vcl;

TEST(Conversions, IntToStr) {
    const struct { std::int64_t value; const char* text; } cases[] = {
        {0, "0"},
        {4294967295LL, "4294967295"},  // the total of all 32
        {-32, "-32"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(IntToStr(c.value), c.text);
}

TEST(Conversions, StrToInt64) {
    const struct { const char* text; std::int64_t value; } cases[] = {
        {"2147483648", 2147483648LL},  // the weight of exponent 31
        {"1", 1},
        {"007", 7},
        {"+5", 5},
        {"-5", -5},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(StrToInt64(c.text), c.value) << c.text;
}

// The message is the program's: its text for an invalid integer, with the text that was read.
TEST(Conversions, StrToInt64Rejects) {
    const TLayerTexts before = LayerTexts();
    SetLayerTexts({.InvalidInteger = "»%s« ist keine Zahl"});
    for (const std::string text : {"", "-", "+", "+-1", " 1", "1 ", "1.024", "1e3", "0x10", "9223372036854775808",
                                   "-9223372036854775809"}) {
        try {
            StrToInt64(text);
            ADD_FAILURE() << "no error raised for '" << text << "'";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "»" + text + "« ist keine Zahl");
        }
    }
    SetLayerTexts(before);
}

// exp(e * ln 2) in extended precision, stored as a double, is exactly 2^e for every bit.
TEST(Conversions, PowersOfTwoAreExact) {
    for (int e = 0; e <= 31; ++e) EXPECT_EQ(double(Exp(e * Ln(2.0L))), double(std::uint64_t(1) << e)) << e;
}

TEST(Conversions, FloatToStrF) {
    const struct { double value; int precision, digits; const char* text; } cases[] = {
        {2147483648.0, 19, 0, "2147483648"},
        {1.0, 19, 0, "1"},
        {0.0, 19, 0, "0"},
        {2.5, 19, 0, "3"},  // half rounds up
        {3.25, 19, 2, "3.25"},
        {1024.0, 19, 3, "1024.000"},
        {123456.0, 3, 0, "123000"},  // the precision rounds digits away
        {9996.0, 3, 1, "10000.0"},
        {1e20, 19, 0, "100000000000000000000"},  // no exponent
        {-12.5, 19, 1, "-12.5"},
        {-0.001, 19, 1, "0.0"},  // negative zero has no sign
        {-2.5, 19, 0, "-3"},
        {-0.4, 19, 0, "0"},
        {1.5e20, 40, 0, "150000000000000000000"},  // beyond 64-bit integers
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrF(c.value, TFloatFormat::ffFixed, c.precision, c.digits), c.text) << c.value;
}
