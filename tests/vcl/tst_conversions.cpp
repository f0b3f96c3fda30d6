// SPDX-License-Identifier: GPL-3.0-or-later
// Text and number conversions: integer text both ways, extended-precision logarithm and
// exponential, and fixed-point text.

#include "vcl/conversions.h"
#include "vcl/exceptions.h"

#include <QtTest>

#include <cstdint>
#include <limits>

using namespace vcl;

// Checks the text and number conversions against fixed tables of values and results. Qt Test calls
// each slot whose name ends in _data first, then runs the slot of the same name once per row, with
// QFETCH reading the columns by name and type. Text crosses between QString and std::string as
// UTF-8 at each call. The rows share no state, so their order is free; powersOfTwoAreExact loops
// over its own cases instead of using a table.
class TstConversions : public QObject {
    Q_OBJECT
private slots:
    void intToStr_data() {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0";
        QTest::newRow("total of all 32") << qint64(4294967295LL) << "4294967295";
        QTest::newRow("negative") << qint64(-32) << "-32";
        // The magnitude 9223372036854775808 has no positive qint64, so negating the value before
        // writing its digits would overflow.
        QTest::newRow("lowest") << std::numeric_limits<qint64>::min() << "-9223372036854775808";
    }
    void intToStr() {
        QFETCH(qint64, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(IntToStr(value)), text);
    }

    void strToInt64_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::newRow("weight of exponent 31") << "2147483648" << qint64(2147483648LL);
        QTest::newRow("one") << "1" << qint64(1);
        QTest::newRow("leading zeros") << "007" << qint64(7);
        QTest::newRow("plus sign") << "+5" << qint64(5);
        QTest::newRow("minus sign") << "-5" << qint64(-5);
        QTest::newRow("highest") << "9223372036854775807" << std::numeric_limits<qint64>::max();
        // One further from zero than the highest value, so the digits can't simply be gathered as
        // a positive qint64 and negated at the end.
        QTest::newRow("lowest") << "-9223372036854775808" << std::numeric_limits<qint64>::min();
    }
    void strToInt64() {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QCOMPARE(StrToInt64(text.toStdString()), value);
    }

    void strToInt64Rejects_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("sign only") << "-";
        QTest::newRow("plus only") << "+";
        QTest::newRow("two signs") << "+-1";
        QTest::newRow("leading space") << " 1";
        QTest::newRow("trailing space") << "1 ";
        QTest::newRow("separator") << "1.024";
        // The whole text has to be a number: a parser that stopped at the first non-digit would
        // return 1 here, and 0 for the hex row.
        QTest::newRow("exponent") << "1e3";
        QTest::newRow("hex") << "0x10";
        // One above the highest qint64; the next row is one below the lowest, so both limits are
        // tested from outside.
        QTest::newRow("overflow") << "9223372036854775808";
        QTest::newRow("underflow") << "-9223372036854775809";
    }
    // The call must throw, as QFAIL otherwise ends the row as failed; the message must quote the
    // rejected text unchanged, spaces included.
    void strToInt64Rejects() {
        QFETCH(QString, text);
        try {
            StrToInt64(text.toStdString());
            QFAIL("no error raised");
        } catch (const EConvertError& error) {
            QCOMPARE(QString::fromStdString(error.Message()), "'" + text + "' ist kein gültiger Integerwert");
        }
    }

    // exp(e * ln 2) in extended precision, stored as a double, is exactly 2^e for every bit.
    void powersOfTwoAreExact() {
        for (int e = 0; e <= 31; ++e) {
            const double w = double(Exp(e * Ln(2.0L)));
            // The 64-bit one matters at e = 31, where the shift gives 2147483648, too large for a
            // signed 32-bit int.
            QCOMPARE(w, double(std::uint64_t(1) << e));
        }
    }

    void floatToStrF_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("precision");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("text");
        QTest::newRow("2^31, no decimals") << 2147483648.0 << 19 << 0 << "2147483648";
        QTest::newRow("one") << 1.0 << 19 << 0 << "1";
        QTest::newRow("zero") << 0.0 << 19 << 0 << "0";
        // 2.5 is exact in binary and so a true tie; rounding to even would give 2.
        QTest::newRow("rounds half up") << 2.5 << 19 << 0 << "3";
        QTest::newRow("decimals") << 3.25 << 19 << 2 << "3.25";
        QTest::newRow("pads decimals") << 1024.0 << 19 << 3 << "1024.000";
        // Precision counts significant digits across the whole number: three keep 1, 2 and 3, and
        // zeros fill the other places.
        QTest::newRow("precision rounds digits away") << 123456.0 << 3 << 0 << "123000";
        // Three digits turn 9996 into 1000 tens, so the carry adds a place before the decimal is
        // padded.
        QTest::newRow("precision rounds up") << 9996.0 << 3 << 1 << "10000.0";
        QTest::newRow("large, no exponent") << 1e20 << 19 << 0 << "100000000000000000000";
        QTest::newRow("negative") << -12.5 << 19 << 1 << "-12.5";
        // The sign depends on the rounded result, not on the input.
        QTest::newRow("negative zero has no sign") << -0.001 << 19 << 1 << "0.0";
        // Ties go away from zero, so -2.5 becomes -3 and not -2.
        QTest::newRow("negative, no decimals") << -2.5 << 19 << 0 << "-3";
        QTest::newRow("rounds to zero, no decimals") << -0.4 << 19 << 0 << "0";
        QTest::newRow("beyond 64-bit integers, no decimals") << 1.5e20 << 40 << 0 << "150000000000000000000";
    }
    void floatToStrF() {
        QFETCH(double, value);
        QFETCH(int, precision);
        QFETCH(int, digits);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(FloatToStrF(value, TFloatFormat::ffFixed, precision, digits)), text);
    }
};

// Runs without a GUI application, since these tests need no window.
QTEST_GUILESS_MAIN(TstConversions)
#include "tst_conversions.moc"
