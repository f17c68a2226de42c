#include "nodus/base/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace Nodus {
namespace {

class RandomTest : public testing::Test {
protected:
    void SetUp() override { Random::Reset(); }
    void TearDown() override { Random::Reset(); }

    static std::vector<std::int32_t> Draw(Random& random, int count = 8) {
        std::vector<std::int32_t> values;
        for (int i = 0; i < count; ++i) values.push_back(random.Next());
        return values;
    }
};

TEST_F(RandomTest, InstancesAreSeededInCreationOrder) {
    Random first;
    Random second;
    Random seed2(2);
    Random seed3(3);
    const auto firstValues = Draw(first);
    EXPECT_EQ(firstValues, Draw(seed2));
    EXPECT_EQ(Draw(second), Draw(seed3));
    Random seed4(4);
    Random third;
    EXPECT_EQ(Draw(third), Draw(seed4)) << "an explicitly seeded generator must not take a creation number";
    EXPECT_NE(firstValues, Draw(seed4));
}

TEST_F(RandomTest, SharedGeneratorIsSeededWithZeroAndIndependentOfInstances) {
    Random seed0(0);
    const auto expected = Draw(seed0);
    std::vector<std::int32_t> shared;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Random interleaved;
        interleaved.Next();
        shared.push_back(Random::GetRandom());
    }
    EXPECT_EQ(shared, expected);
}

TEST_F(RandomTest, ResetStartsTheCountAndTheSharedSequenceAgain) {
    Random before;
    const auto beforeValues = Draw(before);
    const std::int32_t sharedBefore = Random::GetRandom();
    Random::Reset();
    Random after;
    EXPECT_EQ(Draw(after), beforeValues);
    EXPECT_EQ(Random::GetRandom(), sharedBefore);
}

TEST_F(RandomTest, ValuesAreNonNegativeBelowIntMaxAndCoverSmallModuli) {
    for (const std::int32_t seed : {0, 2, 3, -1}) {
        Random random(seed);
        std::array<int, 5> residues{};
        for (int i = 0; i < 5000; ++i) {
            const std::int32_t value = random.Next();
            ASSERT_GE(value, 0);
            ASSERT_LT(value, 2147483647);
            ++residues[value % 5];
        }
        for (const int count : residues) EXPECT_GT(count, 800) << "seed " << seed;
    }
}

} // namespace
} // namespace Nodus
