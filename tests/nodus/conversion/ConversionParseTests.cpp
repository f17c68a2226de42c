/*
 * Checks the text parsers for integers, reals and booleans against the matching Is... checks,
 * mainly through tables. A table row pairs a text with its expected value, and an empty optional
 * means refusal: the check must answer false and the parser must throw FormatException. The
 * integer table spans eight types, so ParseAsText and Accepts map a Member to the function to call
 * and bring the results to a common form. Separate tests hold what does not fit the tables, such
 * as failure messages, overload choice, the sign of zero and one pair whose check and parser
 * differ on purpose.
 */
#include "ConversionTestSupport.h"

#include "nodus/conversion/ConversionNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace Conversion = Nodus::Conversion;
using ConversionTests::Bits;
using ConversionTests::FormatFailure;
using ConversionTests::RussianFailure;

namespace {

// The integer trace prints the enumerator's position as a number, so the order here is what a
// reader of a failed test counts from: 0 is Int8, 2 is Int and 7 is UInt64.
enum class Member { Int8, Int16, Int, Int64, UInt8, UInt16, UInt32, UInt64 };

// The value is kept as text so that one row type can hold both -9223372036854775808 and
// 18446744073709551615, which share no built-in 64-bit type.
struct IntegerCase {
    Member member;
    std::string text;
    std::optional<std::string> value; // decimal text of the result; none when the text is refused
};

// Runs the parser and its test together and gives the result as decimal text.
std::string ParseAsText(Member member, const std::string& text) {
    // std::to_string promotes an eight-bit result to int, so 65 comes out as "65" and not as the
    // letter A. A parser's exception passes straight through to the caller, which relies on it for
    // the refused rows.
    switch (member) {
    case Member::Int8:
        return std::to_string(Conversion::ToInt8(text));
    case Member::Int16:
        return std::to_string(Conversion::ToInt16(text));
    case Member::Int:
        return std::to_string(Conversion::ToInt(text));
    case Member::Int64:
        return std::to_string(Conversion::ToInt64(text));
    case Member::UInt8:
        return std::to_string(Conversion::ToUInt8(text));
    case Member::UInt16:
        return std::to_string(Conversion::ToUInt16(text));
    case Member::UInt32:
        return std::to_string(Conversion::ToUInt32(text));
    case Member::UInt64:
        return std::to_string(Conversion::ToUInt64(text));
    }
    // Reached only with a value outside the enumeration. The switch has no default label, which
    // lets a compiler warn when a new enumerator has no case.
    return {};
}

// Must pair each Member with the same type as ParseAsText does; otherwise a row would compare the
// check of one type with the parser of another.
bool Accepts(Member member, const std::string& text) {
    switch (member) {
    case Member::Int8:
        return Conversion::IsInt8(text);
    case Member::Int16:
        return Conversion::IsInt16(text);
    case Member::Int:
        return Conversion::IsInt(text);
    case Member::Int64:
        return Conversion::IsInt64(text);
    case Member::UInt8:
        return Conversion::IsUInt8(text);
    case Member::UInt16:
        return Conversion::IsUInt16(text);
    case Member::UInt32:
        return Conversion::IsUInt32(text);
    case Member::UInt64:
        return Conversion::IsUInt64(text);
    }
    return false;
}

// Decimal text may have blanks around it and a sign, but none inside. Hex text must start with 0x
// at the first character, so " 0x10" is refused, while blanks after the prefix or at the end pass.
// For signed types hex gives the bit pattern: 0xff is -1 as Int8 and 0x80 is -128. Leading zeros
// do not count towards the width, so 0x000ff still fits eight bits. The last row is ten times the
// UInt64 maximum; unchecked wrapping would turn it into 18446744073709551606. Hex rows for Int are
// left out because IsInt and ToInt disagree there.
const IntegerCase IntegerCases[] = {
    {Member::Int, "42", "42"},
    {Member::Int, " \t42\r\n", "42"},
    {Member::Int, "+5", "5"},
    {Member::Int, "-0007", "-7"},
    {Member::Int, "2147483647", "2147483647"},
    {Member::Int, "-2147483648", "-2147483648"},
    {Member::Int, "2147483648", std::nullopt},
    {Member::Int, "-2147483649", std::nullopt},
    {Member::Int, "99999999999999999999999", std::nullopt},
    {Member::Int, "", std::nullopt},
    {Member::Int, "  ", std::nullopt},
    {Member::Int, "+", std::nullopt},
    {Member::Int, "4 2", std::nullopt},
    {Member::Int, "- 4", std::nullopt},
    {Member::Int, "--4", std::nullopt},
    {Member::Int, "1.0", std::nullopt},
    {Member::Int, "1e3", std::nullopt},
    {Member::UInt32, "0x10", "16"},
    {Member::UInt32, "0XfF", "255"},
    {Member::UInt32, "0x  ff \t", "255"},
    {Member::UInt32, "0xffffffff", "4294967295"},
    {Member::UInt32, "0x0000000000ffffffff", "4294967295"},
    {Member::UInt32, "0x100000000", std::nullopt},
    {Member::UInt32, " 0x10", std::nullopt},
    {Member::UInt32, "0x", std::nullopt},
    {Member::UInt32, "0x-1", std::nullopt},
    {Member::UInt32, "0x1 0", std::nullopt},
    {Member::UInt32, " 42 ", "42"},
    {Member::UInt32, "-0", "0"},
    {Member::UInt32, "-1", std::nullopt},
    {Member::UInt32, "4294967295", "4294967295"},
    {Member::UInt32, "4294967296", std::nullopt},
    {Member::Int16, "0xffff", "-1"},
    {Member::Int16, "0x8000", "-32768"},
    {Member::Int16, "0x10000", std::nullopt},
    {Member::Int16, "32767", "32767"},
    {Member::Int16, "32768", std::nullopt},
    {Member::Int16, "-32768", "-32768"},
    {Member::Int16, "-32769", std::nullopt},
    {Member::UInt16, "0xFFFF", "65535"},
    {Member::UInt16, "65535", "65535"},
    {Member::UInt16, "65536", std::nullopt},
    {Member::UInt16, "-1", std::nullopt},
    {Member::Int8, "0xff", "-1"},
    {Member::Int8, "0x80", "-128"},
    {Member::Int8, "0x7f", "127"},
    {Member::Int8, "0x000ff", "-1"},
    {Member::Int8, "0x100", std::nullopt},
    {Member::Int8, "127", "127"},
    {Member::Int8, "128", std::nullopt},
    {Member::Int8, "-128", "-128"},
    {Member::Int8, "-129", std::nullopt},
    {Member::UInt8, "255", "255"},
    {Member::UInt8, "256", std::nullopt},
    {Member::UInt8, "0xff", "255"},
    {Member::UInt8, "-0", "0"},
    {Member::Int64, "0xffffffffffffffff", "-1"},
    {Member::Int64, "0x8000000000000000", "-9223372036854775808"},
    {Member::Int64, "0x10000000000000000", std::nullopt},
    {Member::Int64, "9223372036854775807", "9223372036854775807"},
    {Member::Int64, "9223372036854775808", std::nullopt},
    {Member::Int64, "-9223372036854775808", "-9223372036854775808"},
    {Member::Int64, "-9223372036854775809", std::nullopt},
    {Member::UInt64, "18446744073709551615", "18446744073709551615"},
    {Member::UInt64, "0xFFFFFFFFFFFFFFFF", "18446744073709551615"},
    {Member::UInt64, "18446744073709551616", std::nullopt},
    {Member::UInt64, "184467440737095516150", std::nullopt},
};

// Runs the check and the parser on the same text, so a row fails when either departs from the
// table, even if the two still agree with each other.
TEST(ConversionIntegerText, ParsesOrRefusesAndTheTestAgrees) {
    for (const IntegerCase& c : IntegerCases) {
        // The brackets make leading and trailing blanks visible in the failure output, where " 42
        // " and "42" would otherwise look alike.
        SCOPED_TRACE("member " + std::to_string(static_cast<int>(c.member)) + ", text [" + c.text + "]");
        EXPECT_EQ(Accepts(c.member, c.text), c.value.has_value());
        if (c.value) {
            EXPECT_EQ(ParseAsText(c.member, c.text), *c.value);
        } else {
            // The exception comes out of the parser before std::to_string runs. An exception of an
            // unrelated type fails the row as well as no exception at all.
            EXPECT_THROW(ParseAsText(c.member, c.text), Nodus::FormatException);
        }
    }
}

// Keeps the one intended mismatch between a check and its parser. IsInt takes hex up to 32 bits,
// so 0xffffffff passes and 0x100000000, which needs 33, does not; ToInt reads decimal text only. A
// true answer from IsInt is therefore no promise that ToInt succeeds.
TEST(ConversionIntegerText, ToIntRefusesTheHexFormThatIsIntAccepts) {
    EXPECT_TRUE(Conversion::IsInt("0x10"));
    EXPECT_TRUE(Conversion::IsInt("0xffffffff"));
    EXPECT_FALSE(Conversion::IsInt("0x100000000"));
    EXPECT_EQ(FormatFailure([] { Conversion::ToInt("0x10"); }), "Cannot convert: 0x10 to type: int.");
}

// ToInt and ToUInt32 quote the refused text, the others name only the type. ToInt keeps the outer
// blanks, hence the double spaces around 4x, and ToUInt32 quotes hex text without its prefix, so
// 0xZZ appears as ZZ.
TEST(ConversionIntegerText, FailureMessagesAreTheFixedTexts) {
    const struct {
        std::string expected;
        std::string actual;
    } cases[] = {
        {"Cannot convert:  4x  to type: int.", FormatFailure([] { Conversion::ToInt(" 4x "); })},
        {"Cannot convert: ZZ to type: uint.", FormatFailure([] { Conversion::ToUInt32("0xZZ"); })},
        {"Cannot convert: -1 to type: uint.", FormatFailure([] { Conversion::ToUInt32("-1"); })},
        {RussianFailure("Int16"), FormatFailure([] { Conversion::ToInt16("0x10000"); })},
        {RussianFailure("UInt16"), FormatFailure([] { Conversion::ToUInt16("-1"); })},
        {RussianFailure("Int8"), FormatFailure([] { Conversion::ToInt8("128"); })},
        {RussianFailure("UInt8"), FormatFailure([] { Conversion::ToUInt8("x"); })},
        {RussianFailure("Int64"), FormatFailure([] { Conversion::ToInt64("0x"); })},
        {RussianFailure("UInt64"), FormatFailure([] { Conversion::ToUInt64("18446744073709551616"); })},
    };
    // The parsers already ran while the array was being filled; this loop only compares. A wrong
    // exception type or a missing exception shows up here as one of FormatFailure's marker texts.
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(ConversionIntegerText, LiteralsReachTheTextParsers) {
    // A literal converts to bool before it converts to a view; these would
    // otherwise give 1.
    EXPECT_EQ(Conversion::ToInt("12"), 12);
    EXPECT_EQ(Conversion::ToUInt8("200"), 200);
    EXPECT_EQ(Conversion::ToInt64("-3"), -3);
    EXPECT_EQ(Conversion::ToDouble("0.5"), 0.5);
    EXPECT_EQ(Conversion::ToFloat("0.25"), 0.25f);
    // A literal is a non-null pointer, which as a bool would be true, so only reading the
    // characters can give false.
    EXPECT_FALSE(Conversion::ToBool("false"));
    // The cast gives the null pointer the type that a literal decays to. Null is treated as empty
    // text, which leaves two spaces in a row in the message.
    EXPECT_EQ(FormatFailure([] { Conversion::ToInt(static_cast<const char*>(nullptr)); }),
              "Cannot convert:  to type: int.");
}

// Float and double have separate results because their ranges and rounding differ: 3.5e38 is
// refused as a float but is an ordinary double.
struct RealCase {
    std::string text;
    std::optional<float> asFloat;
    std::optional<double> asDouble;
};

// A comma counts as a decimal point, so "007,250e+2" is 7.25 times 100, or 725, and "1,000.5" is
// refused for having two points. Too large a value is refused, while too small a one becomes zero.
// 16777217 is 2^24 + 1, which a float cannot hold, so it rounds to 16777216. The two rows with
// long runs of zeros equal 1 only when digits and exponent are combined before the range is
// judged; the digits alone lie outside the normal float range.
const RealCase RealCases[] = {
    {"1.5", 1.5f, 1.5},
    {"1,5", 1.5f, 1.5},
    {"1e3", 1000.0f, 1000.0},
    {" -2.5E-1 ", -0.25f, -0.25},
    {"+.5", 0.5f, 0.5},
    {"5.", 5.0f, 5.0},
    {"007,250e+2", 725.0f, 725.0},
    {"0.1", 0.1f, 0.1},
    {"16777217", 16777216.0f, 16777217.0},
    // Halfway between two floats once read as a double; the float must round up
    // from the full text, not from the double.
    {"1.000000059604644775390625001", 0x1.000002p0f, 0x1.000001p0},
    {"3.4028235e38", std::numeric_limits<float>::max(), 3.4028235e38},
    {"3.5e38", std::nullopt, 3.5e38},
    {"1e308", std::nullopt, 1e308},
    {"1e309", std::nullopt, std::nullopt},
    {"1e99999999999999999999", std::nullopt, std::nullopt},
    {"4.9e-324", 0.0f, std::numeric_limits<double>::denorm_min()},
    {"1e-46", 0.0f, 1e-46},
    {"1e-400", 0.0f, 0.0},
    {"1e-99999999999999999999", 0.0f, 0.0},
    {"0.0000000000000000000000000000000000000000001e43", 1.0f, 1.0},
    {"100000000000000000000000000000000000000000000e-44", 1.0f, 1.0},
    {"0", 0.0f, 0.0},
    {"1,000.5", std::nullopt, std::nullopt},
    {"1 000", std::nullopt, std::nullopt},
    {"1e", std::nullopt, std::nullopt},
    {"1e+", std::nullopt, std::nullopt},
    {"e5", std::nullopt, std::nullopt},
    {".", std::nullopt, std::nullopt},
    {"-", std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt},
    {"1.5f", std::nullopt, std::nullopt},
    {"0x10", std::nullopt, std::nullopt},
    {"inf", std::nullopt, std::nullopt},
    {"NaN", std::nullopt, std::nullopt},
    {"- 1", std::nullopt, std::nullopt},
};

// Covers both real types for each text, so a row that only one of them accepts checks the refusal
// and the value side by side.
TEST(ConversionRealText, ParsesOrRefusesAndTheTestAgrees) {
    for (const RealCase& c : RealCases) {
        SCOPED_TRACE("text [" + c.text + "]");
        EXPECT_EQ(Conversion::IsFloat(c.text), c.asFloat.has_value());
        EXPECT_EQ(Conversion::IsDouble(c.text), c.asDouble.has_value());
        if (c.asFloat) {
            // Comparing bits demands the exact last digit of the rounding and tells -0.0 from 0.0,
            // which compare equal as numbers.
            EXPECT_EQ(Bits(Conversion::ToFloat(c.text)), Bits(*c.asFloat));
        } else {
            EXPECT_THROW(Conversion::ToFloat(c.text), Nodus::FormatException);
        }
        if (c.asDouble) {
            EXPECT_EQ(Bits(Conversion::ToDouble(c.text)), Bits(*c.asDouble));
        } else {
            EXPECT_THROW(Conversion::ToDouble(c.text), Nodus::FormatException);
        }
    }
}

// Uses signbit because -0.0 == 0.0 holds. The text -1e-50 lies far below the smallest float, about
// 1.4e-45, so its magnitude is lost and only the sign remains.
TEST(ConversionRealText, NegativeZeroAndUnderflowKeepTheSign) {
    EXPECT_TRUE(std::signbit(Conversion::ToFloat("-0")));
    EXPECT_TRUE(std::signbit(Conversion::ToFloat("-1e-50")));
    EXPECT_TRUE(std::signbit(Conversion::ToDouble("-1e-400")));
    EXPECT_FALSE(std::signbit(Conversion::ToDouble("1e-400")));
}

// The float message quotes the text after its commas have become points, so "1,000.5" is reported
// as 1.000.5, with outer blanks kept. Double and decimal use the fixed text with the type name
// alone.
TEST(ConversionRealText, FailureMessages) {
    EXPECT_EQ(FormatFailure([] { Conversion::ToFloat("1,000.5"); }),
              "Cannot convert: 1.000.5 to type: float.");
    EXPECT_EQ(FormatFailure([] { Conversion::ToFloat(" x,y "); }), "Cannot convert:  x.y  to type: float.");
    EXPECT_EQ(FormatFailure([] { Conversion::ToDouble("1e309"); }), RussianFailure("double"));
    EXPECT_EQ(FormatFailure([] { Conversion::ToDecimal("1e5"); }), RussianFailure("decimal"));
}

// Blanks are tolerated around the words but not around the digits: " False\t" is read, " 1" is
// refused. Digits other than 0 and 1 are not read as true, as the row with 2 shows.
TEST(ConversionBoolText, ExactDigitsOrWordsInAnyCase) {
    const struct {
        std::string text;
        std::optional<bool> value;
    } cases[] = {
        {"0", false},          {"1", true},        {"TRUE", true},          {"true", true},
        {" False\t", false},   {"fAlSe", false},   {" 1", std::nullopt},    {"1 ", std::nullopt},
        {"yes", std::nullopt}, {"", std::nullopt}, {"truee", std::nullopt}, {"2", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text [" + c.text + "]");
        EXPECT_EQ(Conversion::IsBool(c.text), c.value.has_value());
        if (c.value) {
            EXPECT_EQ(Conversion::ToBool(c.text), *c.value);
        } else {
            EXPECT_THROW(Conversion::ToBool(c.text), Nodus::FormatException);
        }
    }
    // The boolean parser has a message of its own, which quotes the refused text.
    EXPECT_EQ(FormatFailure([] { Conversion::ToBool("yes"); }),
              "String 'yes' was not recognized as a valid Boolean.");
}

// With the hex flag a text needs an even number of hex digits and nothing else, so "0a1" and "0 "
// fail while empty text passes as zero bytes. Without the flag the same malformed texts are
// accepted.
TEST(ConversionTextTests, ByteArrayAndString) {
    const struct {
        std::string text;
        bool hex;
        bool expected;
    } cases[] = {
        {"0aFf", true, true}, {"0a1", true, false},
        {"", true, true},     {"0g", true, false},
        {"0 ", true, false},  {"0g", false, true},
        {"0a1", false, true}, {"0123456789abcdefABCDEF", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Conversion::IsByteArray(c.text, c.hex), c.expected) << "[" << c.text << "] hex " << c.hex;
    }
    // Calling without the flag must behave as hex = false, since zz has an even length but no hex
    // digits.
    EXPECT_TRUE(Conversion::IsByteArray("zz"));
    EXPECT_TRUE(Conversion::IsString("anything"));
    // The trailing blank shows that text is passed on without trimming.
    EXPECT_EQ(Conversion::ToString(std::string_view("as is ")), "as is ");
}

} // namespace
