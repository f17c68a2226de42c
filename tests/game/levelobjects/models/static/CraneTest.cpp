#include "../heromisc/InteractionFixture.h"
#include "HazardFixture.h"

#include "AllocCounter.h"

#include "game/levelobjects/models/static/mechanisms/CraneModel.h"
#include "game/utils/BoundsRect.h"
#include "host/content/TextAsset.h"
#include "host/core/SceneObject.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/physics/PxBody.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace CraneTests {

using namespace InteractionTests;
using Models::Static::CraneModel;

// The crane's parameters with a machine that does nothing by itself: the test calls the callbacks.
constexpr const char* CraneMachine = R"({"Storage": [{"Name": "Speed", "StartingValue": 2.0},
    {"Name": "Obstacle", "StartingValue": false}, {"Name": "CurrentRopeLength", "StartingValue": 0.0},
    {"Name": "HookStrike", "StartingValue": false}, {"Name": "NextStop", "StartingValue": 0.0},
    {"Name": "RopeSpeed", "StartingValue": 1.0}], "Layers": []})";

using CraneTest = InteractionTest;

// A crate that records its hits, standing on the room's step at x 12, away from the hero.
HazardTests::Victim<Models::Common::IPhysicalDamageTaker>*
CrateOnTheStep(Assets::Scripts::Core::Gameplay::Level& level) {
    Host::SceneObject* crateObject = Host::SceneObject::Create("Crate", &level.Root->transform());
    auto* crate = crateObject->AddComponent<HazardTests::Victim<Models::Common::IPhysicalDamageTaker>>();
    crate->Rect = crateObject->AddComponent<Assets::Scripts::Utils::BoundsRect>();
    crate->Rect->SetMinX(-0.3f);
    crate->Rect->SetMaxX(0.3f);
    crate->Rect->SetMaxY(0.5f);
    crateObject->transform().SetPosition({12.0f, 2.0f, 0.0f});
    return crate;
}

// Reversing twice restores the way the crane went; the next stop only ever moves on, by 0 to 9; the hook let
// down onto a crate strikes it with 1 on every lowering that finds the strike.
TEST_F(CraneTest, TheHookStrikesWhatItLandsOnAndTheStopsOnlyMoveOn) {
    const auto machine = std::make_unique<Host::TextAsset>(CraneMachine);
    Load();
    // Over a crate that stands on the room's step, away from the hero.
    auto& crane = Place<CraneModel>("static/CraneModel", "Crane", 12.0f, 5.0f);
    crane.StateMachine = machine.get();
    auto* crate = CrateOnTheStep(*level);
    Start();
    const Nodus::Direction2 before = crane.Direction();
    crane.ChangeDirectionOnEnter();
    EXPECT_NE(crane.Direction(), before);
    crane.ChangeDirectionOnEnter();
    EXPECT_EQ(crane.Direction(), before);

    // The crane's parameters, read through a handle on its machine.
    struct Reader : Nodus::Object {
    } reader;
    const auto parameters = level->SmScene()->GetMachine(reader, crane);
    Nodus::StateMachine::SmFloat& stop = parameters->GetFloat("NextStop");
    Nodus::StateMachine::SmBool& struck = parameters->GetBool("HookStrike");
    float last = 0.0f;
    int moved = 0;
    for (int i = 0; i < 50; ++i) {
        crane.GetNextStop();
        const float now = stop.Get();
        EXPECT_GE(now - last, 0.0f);
        EXPECT_LE(now - last, 9.0f);
        EXPECT_EQ(now, std::floor(now));
        if (now > last) ++moved;
        last = now;
    }
    EXPECT_GT(moved, 0);

    int strikes = 0;
    for (int i = 0; i < 200 && strikes < 3; ++i) {
        crane.DownHook();
        if (struck.Get()) ++strikes;
        EXPECT_EQ(crate->Hits.size(), static_cast<std::size_t>(strikes));
        Tick();
    }
    EXPECT_EQ(strikes, 3);
    ASSERT_FALSE(crate->Hits.empty());
    EXPECT_EQ(crate->Hits.back().DamageType, Models::Common::DamageType::Physical);
    EXPECT_FLOAT_EQ(crate->Hits.back().Value, CraneModel::mDamage);
    parameters->Dispose();
}

// The crane binds all six of its machine's names: a definition without one of them stops its enable with the
// machine's message naming it, which the level logs; the crane then has no bodies.
TEST_F(CraneTest, AMachineWithoutABoundNameStopsTheEnable) {
    const std::vector<std::pair<std::string, bool>> names = {
        {"Speed", false},     {"Obstacle", true},  {"CurrentRopeLength", false},
        {"HookStrike", true}, {"NextStop", false}, {"RopeSpeed", false},
    };
    for (const auto& [missing, isBool] : names) {
        SCOPED_TRACE(missing);
        std::string storage;
        for (const auto& [name, named] : names) {
            if (name == missing) continue;
            storage += std::string(storage.empty() ? "" : ", ") + R"({"Name": ")" + name +
                       R"(", "StartingValue": )" + (named ? "false" : "0.0") + "}";
        }
        const auto definition =
            std::make_unique<Host::TextAsset>(R"({"Storage": [)" + storage + R"(], "Layers": []})");
        Load();
        auto& crane = Place<CraneModel>("static/CraneModel", "Crane", 12.0f, 5.0f);
        crane.StateMachine = definition.get();
        const std::size_t before = Logs(Host::LogKind::Exception).size();
        Start();
        const auto logged = Logs(Host::LogKind::Exception);
        ASSERT_EQ(logged.size(), before + 1);
        EXPECT_NE(logged.back().message.find("parameter not found: " + missing), std::string::npos)
            << logged.back().message;
        EXPECT_EQ(crane.HookBody(), nullptr);
        EXPECT_EQ(crane.HookPlatformBody(), nullptr);
        TearDownLevel();
    }
}

// Move sends the hook platform and the hook the way the crane goes, turned with the crane, at "Speed", and
// puts the crane where the hook is; the hook's view hangs as far below the platform as the hook body is.
TEST_F(CraneTest, MoveCarriesBothBodiesAndTheHookViewHangsAtTheRopesLength) {
    const auto machine = std::make_unique<Host::TextAsset>(CraneMachine);
    struct Case {
        Nodus::Rotation2 rotation;
        bool reversed;
        Nodus::Vector2f way;
    };
    const Case cases[] = {
        {Nodus::Rotation2::Angle0, false, {1.0f, 0.0f}},
        {Nodus::Rotation2::Angle0, true, {-1.0f, 0.0f}},
        {Nodus::Rotation2::Angle90, false, {0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rotation) * 2 + (c.reversed ? 1 : 0));
        Load();
        auto& crane = Place<CraneModel>("static/CraneModel", "Crane", 12.0f, 6.0f);
        crane.StateMachine = machine.get();
        crane.SetOrientation(Nodus::Orientation2(c.rotation, Nodus::Flip2::No));
        Start();
        if (c.reversed) crane.ChangeDirectionOnEnter();
        // Half a unit of rope first, so the crane's own place and the hook's differ.
        crane.HookBody()->SetPosition(
            crane.HookBody()->Position() -
            Nodus::Conversion::ToVector2f(Nodus::Vector2f(0.0f, 0.5f), crane.Orientation()));
        const Nodus::Vector2f hookFrom = crane.HookBody()->Position();
        const Nodus::Vector2f platformFrom = crane.HookPlatformBody()->Position();
        crane.Move();
        EXPECT_NEAR(crane.Position().X, hookFrom.X, 1e-5f);
        EXPECT_NEAR(crane.Position().Y, hookFrom.Y, 1e-5f);
        crane.UpHook();
        ASSERT_NE(crane.HookTransform, nullptr);
        EXPECT_NEAR(crane.HookTransform->localPosition().x, 0.0f, 1e-5f);
        EXPECT_NEAR(crane.HookTransform->localPosition().y, -0.5f, 1e-5f);
        // UpHook's rope speed also goes to the hook; the platform alone shows the travel.
        Tick();
        const Nodus::Vector2f travelled = crane.HookPlatformBody()->Position() - platformFrom;
        // "Speed" is 2 units per second.
        EXPECT_NEAR(travelled.X, c.way.X * 2.0f / 64.0f, 1e-4f);
        EXPECT_NEAR(travelled.Y, c.way.Y * 2.0f / 64.0f, 1e-4f);
        TearDownLevel();
    }
}

// Hit reports an obstacle when the hook platform or the hook was stopped on the side the crane goes to, and
// not for a stop on any other side.
TEST_F(CraneTest, HitReadsTheSideTheCraneGoesToOfEitherBody) {
    using Nodus::Direction2;
    const auto machine = std::make_unique<Host::TextAsset>(CraneMachine);
    struct Case {
        bool reversed;
        bool onPlatform;
        Direction2 side;
        bool obstacle;
    };
    const Case cases[] = {
        {false, true, Direction2::Right, true},  {false, false, Direction2::Right, true},
        {false, true, Direction2::Left, false},  {false, false, Direction2::Bottom, false},
        {true, true, Direction2::Left, true},    {true, false, Direction2::Left, true},
        {true, false, Direction2::Right, false},
    };
    Load();
    auto& crane = Place<CraneModel>("static/CraneModel", "Crane", 12.0f, 6.0f);
    crane.StateMachine = machine.get();
    Start();
    struct Reader : Nodus::Object {
    } reader;
    const auto parameters = level->SmScene()->GetMachine(reader, crane);
    Nodus::StateMachine::SmBool& obstacle = parameters->GetBool("Obstacle");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        if ((crane.Direction() == Direction2::Left) != c.reversed) crane.ChangeDirectionOnEnter();
        for (Nodus::Physics::PxBody* body : {crane.HookBody(), crane.HookPlatformBody()})
            for (Direction2 side : {Direction2::Right, Direction2::Top, Direction2::Left, Direction2::Bottom})
                body->SetGlobalHit(side, false);
        (c.onPlatform ? crane.HookPlatformBody() : crane.HookBody())->SetGlobalHit(c.side, true);
        obstacle.Set(!c.obstacle);
        crane.Hit();
        EXPECT_EQ(obstacle.Get(), c.obstacle);
    }
    parameters->Dispose();
}

// The content machine: the crane travels right, lets its hook down and takes it up again at its stops, turns
// at the wall and never goes through it.
TEST_F(CraneTest, TheContentMachineTravelsStopsAndTurnsAtTheWall) {
    Load();
    // High in the room, its platform two units short of the right wall (x 23).
    auto& crane = Place<CraneModel>("static/CraneModel", "Crane", 19.0f, 8.0f);
    Start();
    const float hookStart = crane.HookBody()->Position().Y;
    const float startX = crane.HookPlatformBody()->Position().X;
    float furthest = startX;
    float lowest = hookStart;
    bool turned = false;
    bool raisedAfterLowering = false;
    for (int i = 0; i < 64 * 12; ++i) {
        Tick();
        const float x = crane.HookPlatformBody()->Position().X;
        const float hook = crane.HookBody()->Position().Y;
        furthest = std::max(furthest, x);
        lowest = std::min(lowest, hook);
        if (crane.Direction() == Nodus::Direction2::Left) turned = true;
        if (lowest < hookStart - 0.5f && hook > hookStart - 0.05f) raisedAfterLowering = true;
        EXPECT_LE(x + 1.0f, 23.0f + 0.001f) << "through the wall at step " << i;
        EXPECT_LE(hook, hookStart + 0.001f);
    }
    EXPECT_GT(furthest, startX + 1.5f);
    EXPECT_TRUE(turned);
    EXPECT_TRUE(raisedAfterLowering);
    EXPECT_LT(crane.HookPlatformBody()->Position().X, furthest) << "on its way back";
}

// The content machine's travel, turns, lowering and raising, and the strike on a crate under the hook: once
// every path has run, running them again allocates nothing.
TEST_F(CraneTest, AWarmCraneStepAllocatesNothing) {
    const auto machine = std::make_unique<Host::TextAsset>(CraneMachine);
    Load();
    auto& travelling = Place<CraneModel>("static/CraneModel", "Crane", 19.0f, 8.0f);
    auto& striking = Place<CraneModel>("static/CraneModel", "Striker", 12.0f, 5.0f);
    striking.StateMachine = machine.get();
    auto* crate = CrateOnTheStep(*level);
    Start();
    const auto play = [&] {
        for (int i = 0; i < 64 * 12; ++i) {
            striking.DownHook();
            Tick();
        }
    };
    play();
    play();
    float leftmost = travelling.HookPlatformBody()->Position().X;
    float rightmost = leftmost;
    float lowestHook = travelling.HookBody()->Position().Y;
    float highestHook = lowestHook;
    const std::size_t hitsBefore = crate->Hits.size();
    const std::uint64_t before = Bench::AllocationCount();
    for (int i = 0; i < 64 * 12; ++i) {
        striking.DownHook();
        Tick();
        leftmost = std::min(leftmost, travelling.HookPlatformBody()->Position().X);
        rightmost = std::max(rightmost, travelling.HookPlatformBody()->Position().X);
        lowestHook = std::min(lowestHook, travelling.HookBody()->Position().Y);
        highestHook = std::max(highestHook, travelling.HookBody()->Position().Y);
    }
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    EXPECT_GT(rightmost - leftmost, 1.0f) << "the crane travelled";
    EXPECT_GT(highestHook - lowestHook, 0.5f) << "the hook went down and up";
    EXPECT_GT(crate->Hits.size(), hitsBefore);
}

} // namespace CraneTests
