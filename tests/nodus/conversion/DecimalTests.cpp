/*
 * Checks the decimal type from two sides: text parsed by ToDecimal and shown again by ToString,
 * and values built directly from three 32-bit words, a sign and a scale. The value is the 96-bit
 * magnitude divided by ten to the power of the scale, which runs from 0 to 28. The text table
 * compares the shown form, so it also fixes how many decimals survive, while the word tests fix
 * the layout beneath it.
 */
#include "ConversionTestSupport.h"

#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/conversion/Decimal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Conversion = Nodus::Conversion;
using ConversionTests::FormatFailure;
using ConversionTests::RussianFailure;
using Nodus::Decimal;

namespace {

// Zero with 28 decimals: a tiny value that rounds away still keeps the largest scale.
const std::string ZeroAtMaxScale = "0.0000000000000000000000000000";

// A sign may stand before or after the digits, but not both; blanks may precede a trailing sign,
// yet "- 5" is refused. Trailing zeros are part of the result, so 1.50 stays 1.50, and zero loses
// its minus. Rounding can also cost a decimal: 9.99999999999999999999999999999 becomes 10 with 27
// decimals, because 28 would need 10^29, above the 96-bit limit of about 7.9 * 10^28.
TEST(DecimalText, ParsesAndKeepsTheScale) {
    const struct {
        std::string text;
        std::optional<std::string> shown; // none when refused
    } cases[] = {
        {"1.50", "1.50"},
        {"1,5", "1.5"},
        {"-5", "-5"},
        {"5-", "-5"},
        {" 5 - ", "-5"},
        {"+5", "5"},
        {"5+", "5"},
        {"-0", "0"},
        {"-0.00", "0.00"},
        {"007.10", "7.10"},
        {".5", "0.5"},
        {"5.", "5"},
        {"0.05", "0.05"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"-79228162514264337593543950335", "-79228162514264337593543950335"},
        {"0000079228162514264337593543950335", "79228162514264337593543950335"},
        {"7.9228162514264337593543950335", "7.9228162514264337593543950335"},
        {"0.1234567890123456789012345678", "0.1234567890123456789012345678"},
        // Beyond 28 decimals: rounded half away from zero, in one step.
        {"0.12345678901234567890123456785", "0.1234567890123456789012345679"},
        {"-0.12345678901234567890123456785", "-0.1234567890123456789012345679"},
        {"0.000000000000000000000000000049", ZeroAtMaxScale},
        // Beyond what 96 bits hold: fewer decimals, again rounded once
        // (two steps would turn .49 into .5 and then round up).
        {"7922816251426433759354395034.49", "7922816251426433759354395034"},
        {"7922816251426433759354395033.4", "7922816251426433759354395033.4"},
        {"9.99999999999999999999999999999", "10.000000000000000000000000000"},
        {"79228162514264337593543950335.4", "79228162514264337593543950335"},
        {"79228162514264337593543950335.5", std::nullopt},
        {"79228162514264337593543950336", std::nullopt},
        {"1e5", std::nullopt},
        {"1,000.5", std::nullopt},
        {"-5-", std::nullopt},
        {"+5-", std::nullopt},
        {"5--", std::nullopt},
        {"1 5", std::nullopt},
        {"- 5", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text [" + c.text + "]");
        EXPECT_EQ(Conversion::IsDecimal(c.text), c.shown.has_value());
        if (c.shown) {
            EXPECT_EQ(Conversion::ToString(Conversion::ToDecimal(c.text)), *c.shown);
        } else {
            // Compares the message as well as the exception type, since FormatFailure returns a
            // marker text for any other outcome.
            EXPECT_EQ(FormatFailure([&] { Conversion::ToDecimal(c.text); }), RussianFailure("decimal"));
        }
    }
}

TEST(DecimalText, MagnitudeWordsAndScale) {
    const Decimal big = Conversion::ToDecimal("-4294967296.25");
    EXPECT_EQ(big.Lo(), 0x00000019u); // 429496729625 = 0x64_00000019
    // The magnitude is 100 * 4294967296 + 25, so the middle word holds 100 and the low word 25.
    // The minus is kept apart from the words.
    EXPECT_EQ(big.Mid(), 0x64u);
    EXPECT_EQ(big.Hi(), 0u);
    EXPECT_EQ(big.Scale(), 2);
    EXPECT_TRUE(big.IsNegative());

    const Decimal max = Conversion::ToDecimal("79228162514264337593543950335");
    // The largest magnitude is 2^96 - 1, which sets each bit of the three words.
    EXPECT_EQ(max, Decimal(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, false, 0));
}

// Words are passed lowest first, so a 1 in the second is 2^32 and a 1 in the third is 2^64. At
// scale 28 the 20 digits of 2^64 need eight zeros after the point.
TEST(DecimalText, FromWords) {
    EXPECT_EQ(Decimal(5, 0, 0, true, 2).ToString(), "-0.05");
    EXPECT_EQ(Decimal(0, 1, 0, false, 0).ToString(), "4294967296");
    EXPECT_EQ(Decimal(0, 0, 1, false, 28).ToString(), "0.0000000018446744073709551616");
    EXPECT_EQ(Decimal(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, true, 28).ToString(),
              "-7.9228162514264337593543950335");
    EXPECT_EQ(Decimal().ToString(), "0");

    // The constructor drops the minus of a zero but keeps its scale.
    const Decimal negativeZero(0, 0, 0, true, 3);
    EXPECT_FALSE(negativeZero.IsNegative());
    EXPECT_EQ(negativeZero.ToString(), "0.000");

    // Scale 28 was accepted above, so 29 and -1 are the nearest values outside the range.
    EXPECT_THROW(Decimal(1, 0, 0, false, 29), Nodus::ArgumentOutOfRangeException);
    EXPECT_THROW(Decimal(1, 0, 0, false, -1), Nodus::ArgumentOutOfRangeException);
}

} // namespace
