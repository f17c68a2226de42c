#include "support/LevelFixture.h"

#include "AllocCounter.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace GameplayTests {
namespace {

// Shots and spawns: an object with a body made from a warm template and destroyed again, pair after pair,
// each followed by a host frame. Once the template has been copied and the level's lists, queues and pools
// have grown, a pair costs the copy itself: its scene object, its list of components and the two
// components.
TEST_F(LevelTest, APairFromAWarmTemplateAllocatesOnlyTheCopy) {
    BringUp();
    auto bullet = std::make_unique<Host::SceneObject>("Bullet");
    bullet->AddComponent<SolidProbe>()->Rect = bullet->AddComponent<Assets::Scripts::Utils::BoundsRect>();
    std::vector<Common::IModel*> made;
    level->OnObjectCreate.Add([&](Common::IModel* model) { made.push_back(model); });
    int destroyed = 0;
    level->OnObjectDestroy.Add([&](Common::IModel*) { ++destroyed; });
    made.reserve(256);

    const auto pair = [&] {
        auto data = std::make_unique<Common::PositionData>();
        data->SetLevel(level);
        data->SetPosition({2.0f, 1.0f});
        level->CreateObject(bullet.get(), std::move(data));
        if (!made.empty()) level->DestroyObject(made.back());
        Tick();
        RunFrames(1);
    };
    for (int i = 0; i < 16; ++i) pair();
    constexpr int pairs = 64;
    const std::uint64_t before = Bench::AllocationCount();
    for (int i = 0; i < pairs; ++i) pair();
    const std::uint64_t allocations = Bench::AllocationCount() - before;

    EXPECT_EQ(made.size(), 16u + pairs);
    EXPECT_EQ(destroyed, 15 + pairs);
    EXPECT_EQ(level->AllModels().size(), 1u);
    EXPECT_EQ(level->PxScene()->Bodies().Count(), 1);
    EXPECT_LE(allocations, 4u * pairs);
}

} // namespace
} // namespace GameplayTests
