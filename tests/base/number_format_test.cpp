// Numbers as text: the same bytes as printf in the "C" locale, under a locale with a comma too.
#include "core/base/number_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

#include "tests/support/comma_locale.h"

namespace zav {
namespace {

// Halves and other ties of decimal rounding, values just off them, zeros of both signs,
// denormals, the ends of the range, and what a damaged file can hold.
std::vector<double> AwkwardValues() {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    std::vector<double> values = {
        0.5,           1.5,     2.5,      -2.5,    0.125,        0.375,     2.675, 1.005,
        0.015,         9.9995,  999.95,   12.345,  106.42,       8888.8885, 1e-7,  -1e-7,
        0.0,           -0.0,    -0.4,     -0.004,  1e15 + 0.5,   4.5e15,    1e22,  1e300,
        -1e300,        DBL_MAX, -DBL_MAX, DBL_MIN, DBL_TRUE_MIN, FLT_MAX,   0.1f,  2147483647.0,
        -2147483648.0, inf,     -inf,     nan,     -nan};
    // And a spread of every magnitude, from a fixed seed.
    std::mt19937_64 random(29);
    std::uniform_real_distribution<double> exponent(-12, 16);
    for (int i = 0; i < 2000; ++i)
        values.push_back((i % 2 ? -1 : 1) * std::pow(10.0, exponent(random)));
    return values;
}

std::string Printf(const char* format, int width, int precision, double value) {
    std::vector<char> text(2048);
    std::snprintf(text.data(), text.size(), format, width, precision, value);
    return text.data();
}

TEST(NumberFormat, WritesThePrintfBytesOfTheCLocaleUnderASpanishOne) {
    // Every width and precision the programs use, and a few beyond.
    const struct {
        int width, precision;
    } fixed[] = {{0, 0}, {0, 1}, {0, 2},  {2, 2}, {3, 0},  {3, 1}, {3, 2}, {4, 0},
                 {4, 3}, {5, 0}, {5, 1},  {6, 0}, {6, 2},  {7, 0}, {7, 1}, {7, 2},
                 {8, 1}, {9, 0}, {11, 0}, {0, 9}, {0, 17}, {0, -1}};
    const std::vector<double> values = AwkwardValues();
    std::vector<std::string> expected;
    for (const auto& f : fixed)
        for (double v : values) expected.push_back(Printf("%*.*f", f.width, f.precision, v));
    for (int precision : {9, 1, 6, 17})
        for (double v : values) expected.push_back(Printf("%*.*g", 0, precision, v));

    const test::CCommaLocale comma;
    ASSERT_TRUE(comma.Active()) << "the test locale was not made";
    std::size_t next = 0;
    for (const auto& f : fixed)
        for (double v : values)
            ASSERT_EQ(FormatFixed(v, f.width, f.precision), expected[next++])
                << "%" << f.width << "." << f.precision << "f of " << v;
    for (int precision : {9, 1, 6, 17})
        for (double v : values)
            ASSERT_EQ(FormatGeneral(v, precision), expected[next++])
                << "%." << precision << "g of " << v;
}

TEST(NumberFormat, ExamplesAsTheProgramsShowThem) {
    EXPECT_EQ(FormatFixed(12.34, 4, 3), "12.340");
    EXPECT_EQ(FormatFixed(0.0, 4, 0), "   0");
    EXPECT_EQ(FormatFixed(2.5, 3, 0), "  2");     // ties round to even, as printf does
    EXPECT_EQ(FormatFixed(2.675, 0, 2), "2.67");  // 2.67499999... in binary
    EXPECT_EQ(FormatFixed(-0.0, 0, 1), "-0.0");
    EXPECT_EQ(FormatGeneral(0.1f, 9), "0.100000001");
    EXPECT_EQ(FormatGeneral(-std::nan(""), 9), "-nan");
}

}  // namespace
}  // namespace zav
