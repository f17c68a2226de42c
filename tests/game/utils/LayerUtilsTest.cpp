/*
 * Checks the fixed table of layer depths, the lookup that turns a depth offset into an index of
 * that table, the generic minimum search, and the text shown for a depth. The index is a position
 * in the table, so adding or reordering entries there changes what ToLayerIndex returns.
 */
#include "game/utils/LayerUtils.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace Assets::Scripts::Utils {
namespace {

TEST(LayerUtils, StandardDepthTable) {
    struct Row {
        bool sys;
        float depth;
        const char* description;
    };
    const Row rows[] = {{true, -2, "sys"}, {false, 0, "0"},    {true, 0.5f, "½"},
                        {false, 1, "1"},   {true, 1.5f, "1½"}, {false, 2, "2"}};
    const auto& depths = LayerUtils::StandartDepths();
    ASSERT_EQ(depths.size(), 6u);
    for (std::size_t i = 0; i < depths.size(); ++i) {
        // The cast tells system entries from plain ones by their dynamic type, as the table holds
        // both through base pointers.
        EXPECT_EQ(dynamic_cast<const SysDepthInfo*>(depths[i].get()) != nullptr, rows[i].sys) << i;
        EXPECT_EQ(depths[i]->Depth(), rows[i].depth) << i;
        EXPECT_EQ(depths[i]->Description(), rows[i].description) << i;
    }
    // Comparing addresses shows that repeated calls hand out the same table rather than a new one.
    EXPECT_EQ(&LayerUtils::StandartDepths(), &depths);
}

TEST(LayerUtils, ToLayerIndexTakesTheNearestDepthAndTheEarlierOnATie) {
    // 0.25 lies as far from depth 0 as from 0.5 and takes the earlier index 1; 0.74 is 0.24 from
    // 0.5 but 0.26 from 1, so it takes 2. Offsets beyond the ends land on the first or last entry,
    // and one that is not a number gives 0.
    const std::pair<float, std::int32_t> cases[] = {
        {0.5f, 2},
        {-5, 0},
        {1.75f, 4},
        {0, 1},
        {0.25f, 1},
        {-1, 0},
        {0.74f, 2},
        {1.26f, 4},
        {100, 5},
        {2, 5},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& [offset, index] : cases) EXPECT_EQ(LayerUtils::ToLayerIndex(offset), index) << offset;
}

TEST(LayerUtils, FindMinIndex) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::vector<float> keys;
        std::int32_t expected;
    };
    const Case cases[] = {
        {{3, 1, 1}, 1},
        {{5}, 0},
        {{2, 2, 2}, 0},
        {{4, -1, 0, -1.5f}, 3},
        // A key that is not a number never wins, but stays when it comes first.
        {{nan, 1, 0}, 0},
        {{2, nan, 1}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayerUtils::FindMinIndex(c.keys, [](float k) { return k; }), c.expected) << c.keys.size();

    // The selector counts its calls, to show that an empty list gives -1 without asking for a key.
    int calls = 0;
    const std::vector<std::string> empty;
    EXPECT_EQ(
        LayerUtils::FindMinIndex(empty, [&calls](const std::string&) { return static_cast<float>(++calls); }),
        -1);
    EXPECT_EQ(calls, 0);
}

TEST(DepthInfo, DescriptionHasAtMostTwoDecimals) {
    // The text is rounded, not cut, and trailing zeros are dropped, so 1.999 reads "2".
    const std::pair<float, const char*> cases[] = {
        {2, "2"}, {0.25f, "0.25"}, {1.333f, "1.33"}, {-0.5f, "-0.5"}, {0.005f, "0.01"}, {1.999f, "2"},
    };
    for (const auto& [depth, text] : cases) EXPECT_EQ(DepthInfo(depth).Description(), text) << depth;
    SysDepthInfo sys(3, "top");
    EXPECT_EQ(sys.Description(), "top");
    sys.SetDescription("changed");
    EXPECT_EQ(sys.Description(), "changed");
}

} // namespace
} // namespace Assets::Scripts::Utils
