/*
 * Checks a list whose indices run in a circle, so that reading, writing and removing accept any
 * index as long as the list has elements. Removal goes by position and not by value, which matters
 * when equal elements occur twice.
 */
#include "nodus/containers/CyclicalList.h"

#include "nodus/base/Vector2f.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using Nodus::ArgumentOutOfRangeException;
using Nodus::Vector2f;
using Nodus::Containers::CyclicalList;

namespace {

std::string Text(const CyclicalList<char>& list) {
    return std::string(list.begin(), list.end());
}

TEST(CyclicalListTest, IndicesWrapAroundTheCount) {
    const CyclicalList<char> list{'A', 'B', 'C'};
    struct Case {
        std::int32_t index;
        char expected;
    };
    // The index is reduced by the count and brought into range: 7 leaves 1, which is B; -4 leaves
    // -1, and adding 3 gives 2, which is C. The two limits both end at 1.
    const Case cases[] = {
        {0, 'A'},
        {2, 'C'},
        {-1, 'C'},
        {-3, 'A'},
        {-4, 'C'},
        {3, 'A'},
        {7, 'B'},
        {std::numeric_limits<std::int32_t>::max(), 'B'},
        {std::numeric_limits<std::int32_t>::min(), 'B'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(list[c.index], c.expected);
    }
}

TEST(CyclicalListTest, WritesAndRemovalsUseTheWrappedIndex) {
    CyclicalList<char> written{'A', 'B', 'C'};
    written[4] = 'X';
    written[-1] = 'Y';
    EXPECT_EQ(Text(written), "AXY");

    struct Case {
        const char* values;
        std::int32_t index;
        const char* expected;
    };
    // In ABA, removing index 2 must leave AB; removing the first equal value would leave BA. Index
    // 3 wraps to 0 and does leave BA.
    const Case cases[] = {
        {"ABA", 2, "AB"}, {"ABA", -1, "AB"}, {"ABA", 3, "BA"}, {"ABC", -2, "AC"}, {"A", 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.values << " at " << c.index);
        CyclicalList<char> list(std::string(c.values));
        list.RemoveAt(c.index);
        EXPECT_EQ(Text(list), c.expected);
    }
}

TEST(CyclicalListTest, RemoveAtTakesThePointAtTheIndexNotAnEqualEarlierOne) {
    // An outline passing a corner twice; the two passes differ below the
    // tolerance of vector equality.
    const Vector2f corner(1.0f, 1.0f);
    const Vector2f nearCorner(1.00005f, 1.0f);
    ASSERT_EQ(corner, nearCorner);
    CyclicalList<Vector2f> outline{{0, 0}, corner, {2, 0}, nearCorner, {0, 2}};
    outline.RemoveAt(3);
    ASSERT_EQ(outline.Count(), 4);
    // Compares the exact float, since vector equality cannot tell the two corners apart. Had the
    // earlier corner been removed, X here would be 2.
    EXPECT_EQ(outline[1].X, corner.X);
    EXPECT_EQ(outline[3].X, 0.0f);
}

TEST(CyclicalListTest, AnEmptyListHasNoIndex) {
    CyclicalList<char> list;
    // With a count of zero there is nothing to wrap around, so even index 0 is refused.
    EXPECT_THROW(list[0], ArgumentOutOfRangeException);
    EXPECT_THROW(list[-1], ArgumentOutOfRangeException);
    EXPECT_THROW(list.RemoveAt(0), ArgumentOutOfRangeException);
}

} // namespace
