#include "nodus/base/Param.h"
#include "nodus/base/ConversionParam.h"
#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ParamTests {
namespace {

using Nodus::Param;
using Nodus::ParamType;
using Words = std::pair<std::uint32_t, std::uint32_t>;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
const Param kInvalid(1u, 7u);

Words WordsOf(Param p) {
    return {p.Value03(), p.Type47()};
}

template <typename F> std::string FailureOf(F&& f) {
    try {
        f();
    } catch (const Nodus::Exception& e) {
        return e.what();
    }
    return "<no failure>";
}

Param Apply(Param l, char op, Param r) {
    switch (op) {
    case '+':
        return l + r;
    case '-':
        return l - r;
    case '*':
        return l * r;
    default:
        return l / r;
    }
}

bool Compare(Param l, const std::string& op, Param r) {
    if (op == "==") return l == r;
    if (op == "!=") return l != r;
    if (op == "<") return l < r;
    if (op == ">") return l > r;
    if (op == "<=") return l <= r;
    return l >= r;
}

struct ArithmeticCase {
    const char* name;
    Param l;
    char op;
    Param r;
    float expected;
};

TEST(ParamArithmetic, GivesFloatWithWrappingIntRules) {
    const std::vector<ArithmeticCase> cases = {
        {"int minus", 7, '-', 2, 5.0f},
        {"int division truncates", 7, '/', 2, 3.0f},
        {"negative division truncates toward zero", -7, '/', 2, -3.0f},
        {"int division by zero", 5, '/', 0, 0.0f},
        {"smallest int by minus one", kMin, '/', -1, -2147483648.0f},
        {"sum wraps", kMax, '+', 1, -2147483648.0f},
        {"difference wraps", kMin, '-', 1, 2147483648.0f},
        {"product wraps to zero", 65536, '*', 65536, 0.0f},
        {"product wraps negative", kMax, '*', 2, -2.0f},
        {"int result rounds to nearest float", 16777217, '+', 0, 16777216.0f},
        {"signed product", 3, '*', -4, -12.0f},
        {"float division keeps fraction", 7.0f, '/', 2.0f, 3.5f},
        {"float minus", 1.5f, '-', 2.25f, -0.75f},
        {"float product", 3.0f, '*', 0.5f, 1.5f},
        {"float by zero", 1.0f, '/', 0.0f, std::numeric_limits<float>::infinity()},
        {"negative float by zero", -1.0f, '/', 0.0f, -std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WordsOf(Apply(c.l, c.op, c.r)), WordsOf(Param(c.expected))) << c.name;
    }
    const Param nan = Param(0.0f) / Param(0.0f);
    EXPECT_EQ(nan.Type(), ParamType::Float);
    EXPECT_TRUE(std::isnan(Param::GetFloat(nan)));
}

struct FailureCase {
    const char* name;
    Param l;
    std::string op;
    Param r;
    std::string message;
};

TEST(ParamArithmetic, FailsForBoolAndMismatchedTypes) {
    const std::vector<FailureCase> cases = {
        {"bool plus", true, "+", true,
         "impossible to perform a mathematical operation (+): True right: True"},
        {"bool minus", true, "-", false,
         "impossible to perform a mathematical operation (-), left: True right: False"},
        {"bool times", false, "*", true,
         "impossible to perform a mathematical operation (*): False right: True"},
        {"bool divide", true, "/", true,
         "impossible to perform a mathematical operation (/): True right: True"},
        {"int and float", 1, "+", 1.5f, "variable types must be the same, left: 1 right: 1.5"},
        {"float and bool", 0.1f, "/", true, "variable types must be the same, left: 0.1 right: True"},
        {"invalid pair has no text", kInvalid, "+", kInvalid, ""},
        {"invalid against int has no text", kInvalid, "*", 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FailureOf([&] { Apply(c.l, c.op[0], c.r); }), c.message) << c.name;
    }
}

struct CompareCase {
    const char* name;
    Param l;
    std::string op;
    Param r;
    bool expected;
};

TEST(ParamCompare, FloatEqualityIsTolerantOrderingIsNot) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<CompareCase> cases = {
        {"within tolerance", 0.30005f, "==", 0.3f, true},
        {"beyond tolerance", 0.3002f, "==", 0.3f, false},
        {"equal under tolerance", 1.0f, "==", 1.00005f, true},
        {"not unequal under tolerance", 1.00005f, "!=", 1.0f, false},
        {"greater-or-equal without tolerance", 1.00005f, ">=", 1.0f, true},
        {"less is not greater-or-equal", 1.0f, ">=", 1.00005f, false},
        {"strictly less without tolerance", 1.0f, "<", 1.00005f, true},
        {"signed zeros", -0.0f, "==", 0.0f, true},
        {"nan equality", nan, "==", nan, false},
        {"nan ordering", nan, "<", 1.0f, false},
        {"nan against itself", nan, ">=", nan, false},
        {"signed int ordering", -1, "<", 1, true},
        {"smallest int", kMin, "<=", 0, true},
        {"int equality", 5, "==", 5, true},
        {"int inequality", 5, "!=", 6, true},
        {"bool never orders", true, ">", false, false},
        {"bool never orders either way", false, "<", true, false},
        {"bool equal to itself does not order", true, "<=", true, false},
        {"bool reads lowest bit", Param(3u, 0u), "==", true, true},
        {"bool ignores upper bits", Param(2u, 0u), "==", false, true},
        {"invalid types order as false", kInvalid, "<", Param(2u, 7u), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Compare(c.l, c.op, c.r), c.expected) << c.name;
    }
}

TEST(ParamCompare, FailsForMismatchedOrInvalidTypes) {
    const std::vector<FailureCase> cases = {
        {"int and bool", 1, "==", true, "variable types must be the same, left: 1 right: True"},
        {"inequality fails alike", 1, "!=", true, "variable types must be the same, left: 1 right: True"},
        {"ordering float and int", 1.0f, "<", 1, "variable types must be the same, left: 1 right: 1"},
        {"ordering bool and int", false, ">=", 2, "variable types must be the same, left: False right: 2"},
        {"invalid equality has no text", kInvalid, "==", kInvalid, ""},
        {"invalid mismatch has no text", kInvalid, "<", 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FailureOf([&] { Compare(c.l, c.op, c.r); }), c.message) << c.name;
    }
}

TEST(ParamCompare, EqualsTakesAnyObject) {
    EXPECT_TRUE(Param(5).Equals(Param(5)));
    EXPECT_FALSE(Param(5).Equals(Param(6)));
    EXPECT_FALSE(Param(5).Equals(std::any(5)));
    EXPECT_FALSE(Param(5).Equals(std::any()));
    EXPECT_EQ(FailureOf([] { Param(1).Equals(Param(true)); }),
              "variable types must be the same, left: 1 right: True");
}

TEST(ParamRead, TypedReadsDemandTheHeldType) {
    EXPECT_EQ(static_cast<std::int32_t>(Param(-5)), -5);
    EXPECT_EQ(static_cast<float>(Param(2.5f)), 2.5f);
    EXPECT_TRUE(static_cast<bool>(Param(3u, 0u)));
    EXPECT_FALSE(static_cast<bool>(Param(2u, 0u)));

    EXPECT_EQ(FailureOf([] { (void)static_cast<bool>(Param(1)); }), "impossible cast: Int to Bool");
    EXPECT_EQ(FailureOf([] { (void)static_cast<float>(Param(1)); }), "impossible cast: Int to Float");
    EXPECT_EQ(FailureOf([] { (void)static_cast<std::int32_t>(Param(1.0f)); }),
              "impossible cast: Float to Int");
    EXPECT_EQ(FailureOf([] { (void)static_cast<float>(Param(true)); }), "impossible cast: Bool to Float");
    EXPECT_EQ(FailureOf([] { (void)static_cast<std::int32_t>(Param(5u, 7u)); }), "impossible cast: 7 to Int");
}

TEST(ParamRead, UncheckedReadsReinterpretTheValueWord) {
    EXPECT_EQ(Param::GetInt(Param(1.0f)), 0x3f800000);
    EXPECT_EQ(Param::GetFloat(Param(0x40200000u, 1u)), 2.5f);
    EXPECT_FALSE(Param::GetBool(Param(2)));
    EXPECT_TRUE(Param::GetBool(Param(-1)));
    EXPECT_EQ(Param::GetType(Param(0u, 7u)), static_cast<ParamType>(7));
}

TEST(ParamRead, LogicalNotNeedsBool) {
    EXPECT_TRUE(!Param(false));
    EXPECT_FALSE(!Param(true));
    EXPECT_FALSE(!Param(3u, 0u));
    EXPECT_EQ(FailureOf([] { (void)!Param(0); }), "cannot invert operation (!): 0");
    EXPECT_EQ(FailureOf([] { (void)!Param(0.5f); }), "cannot invert operation (!): 0.5");
    EXPECT_EQ(FailureOf([] { (void)!kInvalid; }), "");
}

TEST(ParamRead, TextAndHash) {
    const std::vector<std::pair<Param, std::string>> texts = {
        {0.1f, "0.1"},           {1.0f, "1"},    {-3, "-3"},
        {kMin, "-2147483648"},   {true, "True"}, {false, "False"},
        {Param(3u, 0u), "True"},
    };
    for (const auto& [p, text] : texts) EXPECT_EQ(p.ToString(), text);
    EXPECT_EQ(FailureOf([] { (void)kInvalid.ToString(); }), "");

    const std::vector<std::pair<Param, std::int32_t>> hashes = {
        {true, 0},
        {Param(9u, 0u), 0},
        {5, 5},
        {-1, -1},
        {1.0f, 0x7f000000},
        {-1.0f, 0x7f000000},
        {Param(0x80000000u, 3u), kMin},
    };
    for (const auto& [p, hash] : hashes) EXPECT_EQ(p.GetHashCode(), hash) << p.Value03() << " " << p.Type47();
}

struct PackCase {
    Param value;
    std::array<std::uint8_t, 8> bytes;
};

const std::vector<PackCase> kPackCases = {
    {5, {0x05, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}},
    {1.0f, {0x00, 0x00, 0x80, 0x3f, 0x02, 0x00, 0x00, 0x00}},
    {true, {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {-2, {0xfe, 0xff, 0xff, 0xff, 0x01, 0x00, 0x00, 0x00}},
    {Param(0x12345678u, 0x0a0b0c0du), {0x78, 0x56, 0x34, 0x12, 0x0d, 0x0c, 0x0b, 0x0a}},
};

std::vector<std::uint8_t> Placed(const std::array<std::uint8_t, 8>& bytes, int offset) {
    std::vector<std::uint8_t> buffer(16, 0xaa);
    std::copy(bytes.begin(), bytes.end(), buffer.begin() + offset);
    return buffer;
}

TEST(ParamPacking, WritesValueWordThenTypeWordLittleEndian) {
    for (const auto& c : kPackCases) {
        std::vector<std::uint8_t> atOffset(16, 0xaa);
        Param::Packing(atOffset, 3, c.value);
        EXPECT_EQ(atOffset, Placed(c.bytes, 3)) << c.value.Value03();

        std::vector<std::uint8_t> running(16, 0xaa);
        int offset = 3;
        Param::Packing(running, &offset, c.value);
        EXPECT_EQ(offset, 11);
        EXPECT_EQ(running, Placed(c.bytes, 3));
    }
}

TEST(ParamPacking, ReadsAnyWordsBack) {
    for (const auto& c : kPackCases) {
        const std::vector<std::uint8_t> buffer = Placed(c.bytes, 3);
        EXPECT_EQ(WordsOf(Param::UnpackingParam(buffer, 3)), WordsOf(c.value));
        int offset = 3;
        EXPECT_EQ(WordsOf(Param::UnpackingParam(buffer, &offset)), WordsOf(c.value));
        EXPECT_EQ(offset, 11);
    }
}

TEST(ParamPacking, RefusesRangesOutsideTheBuffer) {
    std::vector<std::uint8_t> buffer(16, 0);
    EXPECT_NO_THROW(Param::Packing(buffer, 8, Param(1)));
    EXPECT_THROW(Param::Packing(buffer, 9, Param(1)), Nodus::IndexOutOfRangeException);
    EXPECT_THROW(Param::Packing(buffer, -1, Param(1)), Nodus::IndexOutOfRangeException);
    EXPECT_THROW(Param::UnpackingParam(buffer, 9), Nodus::IndexOutOfRangeException);
    int offset = 12;
    EXPECT_THROW(Param::UnpackingParam(buffer, &offset), Nodus::IndexOutOfRangeException);
    EXPECT_EQ(offset, 12);
}

struct TextCase {
    std::string text;
    std::optional<Param> expected;
};

void ExpectParam(const std::optional<Param>& actual, const std::optional<Param>& expected,
                 const std::string& text) {
    ASSERT_EQ(actual.has_value(), expected.has_value()) << text;
    if (actual) {
        EXPECT_EQ(WordsOf(*actual), WordsOf(*expected)) << text;
    }
}

TEST(ParamText, IsParamPrefersIntThenFloatThenBool) {
    const std::vector<TextCase> cases = {
        {"12", Param(12)},       {"-1.5", Param(-1.5f)}, {"false", Param(false)}, {"True", Param(true)},
        {"1", Param(1)},         {"0", Param(0)},        {"5.0", Param(5.0f)},    {"+7", Param(7)},
        {"1.5e3", std::nullopt}, {"", std::nullopt},     {"   ", std::nullopt},   {"TRUE", std::nullopt},
        {"abc", std::nullopt},   {" 5", std::nullopt},   {"1,5", std::nullopt},   {".5", std::nullopt},
    };
    for (const auto& c : cases) ExpectParam(Nodus::Conversion::IsParam(c.text), c.expected, c.text);
}

TEST(ParamText, IsParamReadsOnlyTheRange) {
    using Nodus::Conversion::IsParam;
    ExpectParam(IsParam("x=42;", 2, 4), Param(42), "int range");
    ExpectParam(IsParam("x=2.5;", 2, 5), Param(2.5f), "float range");
    ExpectParam(IsParam("[true]", 1, 5), Param(true), "bool range");
    ExpectParam(IsParam("a 7", 2, 3), Param(7), "blanks outside the range");
    ExpectParam(IsParam("x=42", 2, 2), std::nullopt, "empty range");
    ExpectParam(IsParam("  ", 0, 1), std::nullopt, "blank text");
}

TEST(ParamText, OversizedIntegerFailsInsteadOfGivingNoValue) {
    using Nodus::Conversion::IsParam;
    EXPECT_EQ(FailureOf([] { IsParam("99999999999"); }), "Cannot convert: 99999999999 to type: int.");
    EXPECT_EQ(FailureOf([] { IsParam("[99999999999]", 1, 12); }),
              "Cannot convert: 99999999999 to type: int.");
}

TEST(ParamText, IsParamOfAGivenType) {
    using Nodus::Conversion::IsParam;
    ExpectParam(IsParam(ParamType::Float, "2"), Param(2.0f), "int text as float");
    ExpectParam(IsParam(ParamType::Bool, "1"), Param(true), "one as bool");
    ExpectParam(IsParam(ParamType::Bool, "false"), Param(false), "word as bool");
    ExpectParam(IsParam(ParamType::Int, "-3"), Param(-3), "int");
    ExpectParam(IsParam(ParamType::Int, "1.0"), std::nullopt, "float text as int");
    ExpectParam(IsParam(ParamType::Bool, "2"), std::nullopt, "two as bool");
    ExpectParam(IsParam(ParamType::Float, ""), std::nullopt, "empty");
    ExpectParam(IsParam(static_cast<ParamType>(9), "1"), std::nullopt, "unknown type");
}

TEST(ParamText, TextConstructorAndToParam) {
    EXPECT_EQ(WordsOf(Param("5")), WordsOf(Param(5)));
    EXPECT_EQ(WordsOf(Param("5.0")), WordsOf(Param(5.0f)));
    EXPECT_EQ(WordsOf(Param("True")), WordsOf(Param(true)));
    EXPECT_EQ(WordsOf(Param("0")), WordsOf(Param(0)));
    EXPECT_EQ(FailureOf([] { Param("abc"); }), "cannot convert string: abc to parameter");
    EXPECT_EQ(FailureOf([] { Nodus::Conversion::ToParam(""); }), "cannot convert string:  to parameter");
}

} // namespace
} // namespace ParamTests
