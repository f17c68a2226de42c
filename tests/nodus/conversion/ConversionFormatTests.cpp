#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Conversion = Nodus::Conversion;

namespace {

constexpr float FloatNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float FloatInf = std::numeric_limits<float>::infinity();

TEST(ConversionFloatText, GeneralFormatWithSevenDigits) {
    const struct {
        float value;
        std::string text;
    } cases[] = {
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {1.0f, "1"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {100000000.0f, "1E+08"},
        {10000000.0f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {9999999.0f, "9999999"},
        {1234567.0f, "1234567"},
        {999999.94f, "999999.9"},
        {7.9999995f, "8"},
        {123.456f, "123.456"},
        {0.0001f, "0.0001"},
        {0.000123456f, "0.000123456"},
        {0.00001f, "1E-05"},
        {0.0000123f, "1.23E-05"},
        {-0.000099999f, "-9.9999E-05"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {FloatNaN, "NaN"},
        {FloatInf, "Infinity"},
        {-FloatInf, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(Conversion::ToString(c.value), c.text) << c.text;
}

TEST(ConversionFloatText, GeneralFormatWithFifteenDigits) {
    const struct {
        double value;
        std::string text;
    } cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {-1.5, "-1.5"},
        {0.0, "0"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {9007199254740992.0, "9.00719925474099E+15"},
        {1e-5, "1E-05"},
        {0.00012345678901234567, "0.000123456789012346"},
        {1e308, "1E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(Conversion::ToString(c.value), c.text) << c.text;
}

TEST(ConversionFloatText, FixedPointWithDigits) {
    const struct {
        float value;
        int digits;
        std::string text;
    } cases[] = {
        {2.5f, 2, "2.5"},
        {3.14159f, 2, "3.14"},
        {3.0f, 2, "3"},
        {0.005f, 2, "0.01"}, // 0.00499999988 in binary; rounded from its 7 digits
        {-0.005f, 2, "-0.01"},
        {12.34f, 0, "12"},
        {0.5f, 0, "1"},
        {1.5f, 0, "2"},
        {2.5f, 0, "3"},
        {-2.5f, 0, "-3"},
        {9.995f, 2, "10"},
        {99.99f, 1, "100"},
        {0.004f, 2, "0"},
        {-0.004f, 2, "0"},
        {0.05f, 0, "0"},
        {1e-10f, 2, "0"},
        {0.0f, 3, "0"},
        {123456.7f, 3, "123456.7"},
        {1e10f, 2, "10000000000"},
        {0.00123456f, 10, "0.00123456"},
        {0.001234567f, 5, "0.00123"},
        {0.1f, 40, "0.1"},
        {-1234.5678f, 1, "-1234.6"},
        {FloatNaN, 2, "NaN"},
        {-FloatInf, 2, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Conversion::ToString(c.value, c.digits), c.text) << c.text << " with " << c.digits;
    }
    EXPECT_THROW(Conversion::ToString(1.0f, -1), Nodus::ArgumentOutOfRangeException);
}

TEST(ConversionValueText, BoolsIntegersAndOptionalFloat) {
    EXPECT_EQ(Conversion::ToString(true), "True");
    EXPECT_EQ(Conversion::ToString(false), "False");
    EXPECT_EQ(Conversion::ToString(std::vector<bool>{true, false}), "True False ");
    EXPECT_EQ(Conversion::ToString(std::vector<bool>{}), "");
    EXPECT_EQ(Conversion::ToString(std::optional<float>()), "null");
    EXPECT_EQ(Conversion::ToString(std::optional<float>(0.1f)), "0.1");

    EXPECT_EQ(Conversion::ToString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(Conversion::ToString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(Conversion::ToString(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(Conversion::ToString(std::numeric_limits<std::uint32_t>::max()), "4294967295");
    EXPECT_EQ(Conversion::ToString(std::int32_t{1234567}), "1234567");
    EXPECT_EQ(Conversion::ToString(std::numeric_limits<std::int16_t>::min()), "-32768");
    EXPECT_EQ(Conversion::ToString(std::numeric_limits<std::uint16_t>::max()), "65535");
    // 8-bit values are numbers, not characters.
    EXPECT_EQ(Conversion::ToString(std::int8_t{-128}), "-128");
    EXPECT_EQ(Conversion::ToString(std::uint8_t{65}), "65");
}

TEST(ConversionHexDigits, BothTablesAndTheirBounds) {
    std::string digits;
    for (std::uint32_t v = 0; v < 16; ++v) digits.push_back(Conversion::ValueToHex(v));
    EXPECT_EQ(digits, "0123456789abcdef");
    EXPECT_THROW(Conversion::ValueToHex(16), Nodus::IndexOutOfRangeException);

    constexpr std::uint32_t NotHex = 4294967295u;
    const struct {
        char16_t unit;
        std::uint32_t value;
    } cases[] = {
        {u'0', 0},  {u'9', 9},      {u'A', 10},     {u'a', 10},     {u'F', 15},     {u'f', 15},
        {u'c', 12}, {u'G', NotHex}, {u':', NotHex}, {u'@', NotHex}, {u'`', NotHex}, {u'Z', NotHex},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Conversion::HexToValue(c.unit), c.value) << static_cast<char>(c.unit);
        EXPECT_EQ(Conversion::HexToValue(static_cast<char>(c.unit)), c.value) << static_cast<char>(c.unit);
    }
    for (const char16_t unit : {u' ', u'/', u'g', u'\x0430'}) {
        EXPECT_THROW(Conversion::HexToValue(unit), Nodus::IndexOutOfRangeException) << static_cast<int>(unit);
    }
    EXPECT_THROW(Conversion::HexToValue('\xc3'), Nodus::IndexOutOfRangeException);
}

} // namespace
