/*
 * Checks how a vector becomes one text: each element is formatted by the same item format and the
 * results are joined with a comma and a space. The format is the tail of a composite format item,
 * an optional width after a comma and then an optional specifier after a colon.
 */
#include "nodus/containers/ArrayUtil.h"

#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using Nodus::ArrayUtil;
using Nodus::FormatException;

namespace {

TEST(ArrayUtilTest, AppliesOneItemFormatToEveryElement) {
    struct Case {
        std::vector<float> values;
        const char* format;
        const char* expected;
    };
    // A positive width pads on the left, a negative one on the right, and neither cuts a longer
    // text. The float 0.005f lies slightly below 0.005 yet gives 0.01, so rounding starts from its
    // short decimal form.
    const Case cases[] = {
        {{1.5f, 2.0f}, ":F2", "1.50, 2.00"},
        {{1.5f, 2.0f}, "", "1.5, 2"},
        {{1.5f}, ":F2", "1.50"},
        {{}, ":F2", ""},
        {{-1.5f, 10.0f}, ":F0", "-2, 10"},
        {{0.005f}, ":F2", "0.01"},
        {{1.5f, 2.0f}, ",6:F1", "   1.5,    2.0"},
        {{1.5f, 2.0f}, ",-4", "1.5 , 2   "},
        {{123.5f}, ",2", "123.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "format '" << c.format << "'");
        EXPECT_EQ(ArrayUtil::ToString(c.values, c.format), c.expected);
    }
}

TEST(ArrayUtilTest, IntegersAndTextsTakeTheirOwnForms) {
    EXPECT_EQ(ArrayUtil::ToString(std::vector<std::int32_t>{7, -3}), "7, -3");
    EXPECT_EQ(ArrayUtil::ToString(std::vector<std::int32_t>{7, -3}, ":D3"), "007, -003");
    // Negative numbers show their two's complement in the width of the element type: eight digits
    // for 32 bits, four for 16.
    EXPECT_EQ(ArrayUtil::ToString(std::vector<std::int32_t>{255, -1}, ":X"), "FF, FFFFFFFF");
    EXPECT_EQ(ArrayUtil::ToString(std::vector<std::int16_t>{-1}, ":x"), "ffff");
    EXPECT_EQ(ArrayUtil::ToString(std::vector<std::int64_t>{INT64_MIN}), "-9223372036854775808");
    EXPECT_EQ(ArrayUtil::ToString(std::vector<std::int32_t>{3}, ":F1"), "3.0");
    // A specifier means nothing to a text, as for any value without number formatting.
    EXPECT_EQ(ArrayUtil::ToString(std::vector<std::string>{"a", "b"}, ",-2:F2"), "a , b ");
    EXPECT_EQ(ArrayUtil::ToString(std::vector<bool>{true, false}), "True, False");
}

TEST(ArrayUtilTest, MalformedItemsFail) {
    const std::vector<float> values{1.0f};
    for (const char* format : {"x", ",", ",-", ",a", ":Q", ":F2x", ":F100", ":G3", ":}", ",9999999"}) {
        SCOPED_TRACE(format);
        EXPECT_THROW(ArrayUtil::ToString(values, format), FormatException);
    }
}

} // namespace
