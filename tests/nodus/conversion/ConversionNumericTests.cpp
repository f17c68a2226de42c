#include "ConversionTestSupport.h"

#include "nodus/conversion/ConversionNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace Conversion = Nodus::Conversion;
using ConversionTests::Bits;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t LongMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t LongMin = std::numeric_limits<std::int64_t>::min();

// Truncation toward zero in range; NaN gives 0 and the rest saturates.
TEST(ConversionFloatToInteger, TruncatesAndSaturates) {
    const struct {
        double value;
        std::int32_t asInt;
        std::int64_t asInt64;
    } cases[] = {
        {1.9, 1, 1},
        {-1.9, -1, -1},
        {-0.5, 0, 0},
        {2147483647.9, IntMax, 2147483647},
        {-2147483648.9, IntMin, -2147483648LL},
        {2147483648.0, IntMax, 2147483648LL},
        {-2147483649.0, IntMin, -2147483649LL},
        {3e9, IntMax, 3000000000LL},
        {9223372036854775808.0, IntMax, LongMax},
        {-9223372036854775808.0, IntMin, LongMin},
        {-1e19, IntMin, LongMin},
        {Inf, IntMax, LongMax},
        {-Inf, IntMin, LongMin},
        {NaN, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Conversion::ToInt(c.value), c.asInt) << c.value;
        EXPECT_EQ(Conversion::ToInt64(c.value), c.asInt64) << c.value;
    }
    EXPECT_EQ(Conversion::ToInt(2147483648.0f), IntMax);
    EXPECT_EQ(Conversion::ToInt(-2147483648.0f), IntMin);
    EXPECT_EQ(Conversion::ToInt(-7.99f), -7);
    EXPECT_EQ(Conversion::ToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

// Negative values give the two's-complement bits of their truncated value.
TEST(ConversionFloatToInteger, UnsignedTargets) {
    const struct {
        double value;
        std::uint32_t asUInt32;
        std::uint64_t asUInt64;
        std::uint16_t asUInt16;
        std::uint8_t asUInt8;
    } cases[] = {
        {1.9, 1, 1, 1, 1},
        {-1.5, 0xFFFFFFFFu, 0xFFFFFFFFFFFFFFFFull, 0xFFFF, 0xFF},
        {-2.0, 0xFFFFFFFEu, 0xFFFFFFFFFFFFFFFEull, 0xFFFE, 0xFE},
        {65537.9, 65537, 65537, 1, 1},
        {257.5, 257, 257, 257, 1},
        {4294967295.5, 0xFFFFFFFFu, 4294967295ull, 0xFFFF, 0xFF},
        {5e9, 0xFFFFFFFFu, 5000000000ull, 0xFFFF, 0xFF},
        {-3e9, 0x80000000u, 0xFFFFFFFF4D2FA200ull, 0, 0},
        {18446744073709551616.0, 0xFFFFFFFFu, 0xFFFFFFFFFFFFFFFFull, 0xFFFF, 0xFF},
        {Inf, 0xFFFFFFFFu, 0xFFFFFFFFFFFFFFFFull, 0xFFFF, 0xFF},
        {-Inf, 0x80000000u, 0x8000000000000000ull, 0, 0},
        {NaN, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Conversion::ToUInt32(c.value), c.asUInt32) << c.value;
        EXPECT_EQ(Conversion::ToUInt64(c.value), c.asUInt64) << c.value;
        EXPECT_EQ(Conversion::ToUInt16(c.value), c.asUInt16) << c.value;
        EXPECT_EQ(Conversion::ToUInt8(c.value), c.asUInt8) << c.value;
    }
}

TEST(ConversionDoubleToFloat, RoundsToNearestBeyondTheRange) {
    constexpr float FloatMax = std::numeric_limits<float>::max();
    constexpr float FloatInf = std::numeric_limits<float>::infinity();
    const struct {
        double value;
        float expected;
    } cases[] = {
        {0.1, 0.1f},
        {-2.5, -2.5f},
        {0x1.fffffefffffffp+127, FloatMax}, // just below the midpoint to 2^128
        {-0x1.fffffefffffffp+127, -FloatMax},
        {0x1.ffffffp+127, FloatInf}, // the midpoint rounds to even, here infinity
        {1e300, FloatInf},
        {-1e300, -FloatInf},
        {Inf, FloatInf},
    };
    for (const auto& c : cases) EXPECT_EQ(Bits(Conversion::ToFloat(c.value)), Bits(c.expected)) << c.value;
    EXPECT_TRUE(std::isnan(Conversion::ToFloat(NaN)));
}

TEST(ConversionNumeric, OverloadsKeepOrReinterpretTheBits) {
    EXPECT_EQ(Conversion::ToInt(true), 1);
    EXPECT_EQ(Conversion::ToInt(false), 0);
    EXPECT_EQ(Conversion::ToByte(true), 1);
    EXPECT_EQ(Conversion::ToUInt8(false), 0);
    EXPECT_TRUE(Conversion::ToBool(-7));
    EXPECT_FALSE(Conversion::ToBool(0));

    EXPECT_EQ(Conversion::ToInt(std::int64_t{0x100000005}), 5);
    EXPECT_EQ(Conversion::ToInt(std::uint64_t{0xFFFFFFFF80000000}), IntMin);
    EXPECT_EQ(Conversion::ToUInt16(std::int32_t{70000}), 4464);
    EXPECT_EQ(Conversion::ToUInt8(std::int32_t{-1}), 255);
    EXPECT_EQ(Conversion::ToByte(std::int32_t{0x1FF}), 0xFF);
    EXPECT_EQ(Conversion::ToUInt8(u'\x0141'), 0x41);
    EXPECT_EQ(Conversion::ToUInt32(std::int32_t{-1}), 0xFFFFFFFFu);
    EXPECT_EQ(Conversion::ToInt64(std::numeric_limits<std::uint64_t>::max()), -1);
    EXPECT_EQ(Conversion::ToUInt64(std::int64_t{-2}), 0xFFFFFFFFFFFFFFFEull);
    EXPECT_EQ(Conversion::ToInt16(std::uint16_t{0x8000}), -32768);
    EXPECT_EQ(Conversion::ToInt8(std::uint8_t{0xFF}), -1);
    EXPECT_EQ(Conversion::ToLong(IntMin), -2147483648LL);
    EXPECT_EQ(Conversion::ToDouble(std::uint64_t{0xFFFFFFFFFFFFFFFF}), 18446744073709551616.0);
    EXPECT_EQ(Conversion::ToFloat(std::int32_t{16777217}), 16777216.0f);
}

TEST(ConversionNumeric, Arrays) {
    EXPECT_EQ(Conversion::ToInt32Array(std::vector<std::int16_t>{-1, 32767, -32768}),
              (std::vector<std::int32_t>{-1, 32767, -32768}));
    EXPECT_EQ(Conversion::ToInt32Array(std::vector<std::uint16_t>{65535, 0}),
              (std::vector<std::int32_t>{65535, 0}));
    EXPECT_EQ(Conversion::ToUInt16Array(std::vector<std::int32_t>{-1, 65536, 70000}),
              (std::vector<std::uint16_t>{65535, 0, 4464}));
    EXPECT_TRUE(Conversion::ToUInt16Array({}).empty());
}

} // namespace
