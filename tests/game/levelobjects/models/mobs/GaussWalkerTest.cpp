#include "WalkerFixture.h"
#include "WalkerHeroFixture.h"

#include "game/levelobjects/models/bullets/GaussBulletModel.h"
#include "host/core/Transform.h"

#include <gtest/gtest.h>

#include <vector>

namespace GaussWalkerTests {
namespace {

using namespace WalkerTests;
using Assets::Scripts::LevelObjects::Models::Bullets::GaussBulletModel;
using Mobs::GaussModel;
using Nodus::Flip2;
using Nodus::Vector2f;

using GaussWalkerTest = WalkingMobTest;

// The turn state takes the new facing only once "CurrentDirection" reaches an end: stopping halfway keeps the
// facing it had; every update tells the view how far the turn is.
TEST_F(GaussWalkerTest, TheTurnTakesTheFlipOnlyAtItsEnds) {
    BringUp();
    GaussModel& walker = Gauss(0.0f);
    EXPECT_EQ(walker.Machine()->GetInt("CurrentFlip").Get(), 0);
    walker.ChangeDirectionOnEnter();
    EXPECT_EQ(walker.Machine()->GetInt("CurrentFlip").Get(), 1);
    std::vector<float> told;
    walker.OnRotate.Add([&](float direction) { told.push_back(direction); });
    struct Case {
        float direction;
        Flip2 facing;
    };
    const Case cases[] = {{0.25f, Flip2::No}, {0.5f, Flip2::No},  {0.99995f, Flip2::Yes},
                          {0.5f, Flip2::Yes}, {1.0f, Flip2::Yes}, {0.00005f, Flip2::No},
                          {0.5f, Flip2::No},  {0.0f, Flip2::No}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        walker.Machine()->GetFloat("CurrentDirection").Set(c.direction);
        walker.RotationOnUpdate();
        EXPECT_EQ(walker.Orientation().Flip, c.facing);
        EXPECT_EQ(told.back(), c.direction);
    }
    EXPECT_EQ(told.size(), std::size(cases));
}

// One slug per call, made by the level at the start of the next step, just beyond the front of the walker's
// box and facing its way: a flipped walker fires from the left side of its box with a flipped slug.
TEST_F(GaussWalkerTest, ASlugLeavesFromTheFrontOfTheBox) {
    BringUp();
    std::vector<GaussBulletModel*> made;
    const auto listen = level->OnObjectCreate.Subscribe([&](Common::IModel* model) {
        if (auto* slug = dynamic_cast<GaussBulletModel*>(model)) made.push_back(slug);
    });
    for (const Flip2 flip : {Flip2::No, Flip2::Yes}) {
        SCOPED_TRACE(static_cast<int>(flip));
        made.clear();
        const float x = flip == Flip2::No ? -5.0f : 5.0f;
        GaussModel& walker = Gauss(x, flip);
        const float start = walker.LocalBounds().MaxX + 0.1f + 1.0f / 64.0f;
        StrategyTests::ExpectVector(walker.BulletStart(), start, 0.0f);
        int attacks = 0;
        walker.OnAttack.Add([&] { ++attacks; });
        walker.ShotOnUpdate();
        EXPECT_TRUE(made.empty()) << "not before the next step";
        EXPECT_EQ(level->PendingCreationCount(), 1u);
        Tick();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(attacks, 1);
        const float side = flip == Flip2::No ? 1.0f : -1.0f;
        // The slug's first step of flight has already moved it on.
        EXPECT_NEAR(made[0]->GetInitialPosition().X, x + side * start, 1e-4f);
        EXPECT_NEAR(made[0]->GetInitialPosition().Y, 0.5f, 1e-4f);
        EXPECT_EQ(made[0]->Orientation().Flip, flip);
        EXPECT_EQ(made[0]->Orientation().Rotation, Nodus::Rotation2::Angle0);
        Tick(8);
        EXPECT_GT(side * (made[0]->Position().X - made[0]->GetInitialPosition().X), 0.3f) << "it flies ahead";
        EXPECT_EQ(made.size(), 1u);
        level->DestroyObject(&walker);
        Tick();
    }
}

class GaussWalkerHeroTest : public WalkerHeroTest {};

// The shooting box reaches 10 ahead of the walker and 1.5 above and below its centre; it is tested against
// the hero's box at the hero's place.
TEST_F(GaussWalkerHeroTest, TheShootingBoxSeesTheHeroAhead) {
    const auto storage = Storage(GaussNames);
    auto data = RecordAt<Common::FlipData>({12.0f, 2.5f});
    GaussModel& walker = Walker<GaussModel>("mobs/GaussModel", data, storage.get());
    struct Case {
        const char* name;
        Flip2 facing;
        float heroX;
        float heroY;
        bool seen;
    };
    const Case cases[] = {
        {"near ahead", Flip2::No, 13.5f, 2.5f, true},
        {"9.5 ahead", Flip2::No, 21.5f, 2.5f, true},
        {"10.5 ahead", Flip2::No, 22.5f, 2.5f, false},
        {"behind", Flip2::No, 10.5f, 2.5f, false},
        {"1.9 above", Flip2::No, 14.0f, 4.4f, true},
        {"2.1 above", Flip2::No, 14.0f, 4.6f, false},
        {"flipped, behind", Flip2::Yes, 13.5f, 2.5f, false},
        {"flipped, ahead", Flip2::Yes, 10.5f, 2.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        walker.SetOrientation({Nodus::Rotation2::Angle0, c.facing});
        HeroAt(c.heroX, c.heroY);
        walker.HeroSearch();
        EXPECT_EQ(walker.EnemyInViewArea(), c.seen);
        EXPECT_EQ(walker.GetEnemyInViewAreaState(), c.seen);
        EXPECT_EQ(BoolOf(walker.Machine(), "HeroInAreaAttack"), c.seen);
    }
}

} // namespace
} // namespace GaussWalkerTests
