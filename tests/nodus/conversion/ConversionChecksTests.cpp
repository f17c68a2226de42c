#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Conversion = Nodus::Conversion;

namespace {

enum class Check { Int, Float, Bool, Name };

struct RangeCase {
    Check check;
    std::string text; // the range is the text between '[' and ']', or all of it
    bool expected;
};

// Each range is checked inside a longer text, so a check that reads outside
// its range or from the start of the text fails here.
const RangeCase RangeCases[] = {
    {Check::Int, "7", true},         {Check::Int, "+7", true},        {Check::Int, "-007", true},
    {Check::Int, "x[12]y", true},    {Check::Int, "9[-3]9", true},    {Check::Int, "+", false},
    {Check::Int, "", false},         {Check::Int, "1[]2", false},     {Check::Int, "1.0", false},
    {Check::Int, "1 ", false},       {Check::Int, "+-1", false},      {Check::Int, "1[a]1", false},
    {Check::Float, "1.5", true},     {Check::Float, "-1.5", true},    {Check::Float, "15", true},
    {Check::Float, "+0.25", true},   {Check::Float, "a[3.5]b", true}, {Check::Float, ".5", false},
    {Check::Float, "5.", false},     {Check::Float, "-", false},      {Check::Float, "1.2.3", false},
    {Check::Float, "-.5", false},    {Check::Float, "1,5", false},    {Check::Float, "1e5", false},
    {Check::Float, "", false},       {Check::Float, "1[.]5", false},  {Check::Float, "0[1.]5", false},
    {Check::Bool, "True", true},     {Check::Bool, "true", true},     {Check::Bool, "false", true},
    {Check::Bool, "False", true},    {Check::Bool, "0", true},        {Check::Bool, "1", true},
    {Check::Bool, "x[true]x", true}, {Check::Bool, "TRUE", false},    {Check::Bool, "FALSE", false},
    {Check::Bool, "tRue", false},    {Check::Bool, "2", false},       {Check::Bool, "", false},
    {Check::Bool, "truee", false},   {Check::Bool, "[tru]e", false},  {Check::Bool, "[fals]e", false},
    {Check::Bool, "10", false},      {Check::Name, "_a", true},       {Check::Name, "Abc_Zyx", true},
    {Check::Name, "", true},         {Check::Name, "1[ab]1", true},   {Check::Name, "a1", false},
    {Check::Name, "a b", false},     {Check::Name, "a-b", false},     {Check::Name, "a.b", false},
};

template <class View> bool RunCheck(Check check, View text, int begin, int end) {
    switch (check) {
    case Check::Int:
        return Conversion::FastCheckInt(text, begin, end);
    case Check::Float:
        return Conversion::FastCheckFloat(text, begin, end);
    case Check::Bool:
        return Conversion::FastCheckBool(text, begin, end);
    case Check::Name:
        return Conversion::FastCheckName(text, begin, end);
    }
    return false;
}

TEST(ConversionFastChecks, RangesInNarrowAndWideTexts) {
    for (const RangeCase& c : RangeCases) {
        std::string text = c.text;
        int begin = 0;
        int end = static_cast<int>(text.size());
        if (const auto open = text.find('['); open != std::string::npos) {
            const auto close = text.find(']');
            text = text.substr(0, open) + text.substr(open + 1, close - open - 1) + text.substr(close + 1);
            begin = static_cast<int>(open);
            end = static_cast<int>(close) - 1;
        }
        const std::u16string wide(text.begin(), text.end());
        SCOPED_TRACE("check " + std::to_string(static_cast<int>(c.check)) + " of [" + c.text + "]");
        EXPECT_EQ(RunCheck(c.check, std::string_view(text), begin, end), c.expected);
        EXPECT_EQ(RunCheck(c.check, std::u16string_view(wide), begin, end), c.expected);
    }
}

TEST(ConversionFastChecks, WordsFromAPosition) {
    EXPECT_TRUE(Conversion::FastCheckTrue("x=true", 2));
    EXPECT_TRUE(Conversion::FastCheckTrue(u"True;", 0));
    EXPECT_FALSE(Conversion::FastCheckTrue("TRUE", 0));
    EXPECT_FALSE(Conversion::FastCheckTrue("x=tru", 2));
    EXPECT_TRUE(Conversion::FastCheckFalse("falsehood", 0));
    EXPECT_TRUE(Conversion::FastCheckFalse(u"(False)", 1));
    EXPECT_FALSE(Conversion::FastCheckFalse("faLse", 0));
    EXPECT_FALSE(Conversion::FastCheckFalse(u"fals", 0));
}

TEST(ConversionFastChecks, RangesOutsideTheTextAreRefused) {
    EXPECT_FALSE(Conversion::FastCheckInt("12", 0, 3));
    EXPECT_FALSE(Conversion::FastCheckInt("12", -1, 2));
    EXPECT_FALSE(Conversion::FastCheckFloat("1.5", 2, 1));
    EXPECT_FALSE(Conversion::FastCheckName(u"ab", 1, 5));
    EXPECT_FALSE(Conversion::FastCheckBool("true", 1, 5));
    EXPECT_FALSE(Conversion::FastCheckTrue("true", -1));
}

std::string ValidationFailure(const std::optional<std::string>& name) {
    try {
        Conversion::NameValidation(name);
    } catch (const Nodus::ArgumentException& e) {
        return e.what();
    }
    return "<no exception>";
}

TEST(ConversionNameValidation, AcceptsLettersAndUnderscoreOnly) {
    EXPECT_EQ(Conversion::NameValidation(std::string("Hero_state")), "Hero_state");
    EXPECT_EQ(Conversion::NameValidation(std::string("_")), "_");

    const std::string empty = "name cannot be null or empty";
    const struct {
        std::optional<std::string> name;
        std::string message;
    } failures[] = {
        {std::nullopt, empty},
        {std::string(), empty},
        {std::string("   "), empty},
        {std::string("\t\r\n"), empty},
        {std::string("\xc2\xa0\xe3\x80\x80"), empty}, // no-break and ideographic spaces
        {std::string("a1"), "invalid name: a1, may contain only a-Z characters"},
        {std::string(" a"), "invalid name:  a, may contain only a-Z characters"},
        {std::string("a.b"), "invalid name: a.b, may contain only a-Z characters"},
        {std::string("\xd0\xb8\xd0\xbc\xd1\x8f"),
         "invalid name: \xd0\xb8\xd0\xbc\xd1\x8f, may contain only a-Z characters"},
    };
    for (const auto& c : failures)
        EXPECT_EQ(ValidationFailure(c.name), c.message) << c.name.value_or("<none>");
}

TEST(ConversionNameValidation, IgnoringNullOrWhiteSpace) {
    EXPECT_EQ(Conversion::NameValidationIgnoringNullOrWhiteSpace(std::nullopt), std::nullopt);
    EXPECT_EQ(Conversion::NameValidationIgnoringNullOrWhiteSpace(std::string()), std::nullopt);
    EXPECT_EQ(Conversion::NameValidationIgnoringNullOrWhiteSpace(std::string(" \t")), std::nullopt);
    EXPECT_EQ(Conversion::NameValidationIgnoringNullOrWhiteSpace(std::string("Door")), std::string("Door"));
    EXPECT_THROW(Conversion::NameValidationIgnoringNullOrWhiteSpace(std::string("Door2")),
                 Nodus::ArgumentException);
}

} // namespace
