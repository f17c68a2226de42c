#include "../heromisc/InteractionFixture.h"

#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/static/guides/CompensatorModel.h"
#include "game/levelobjects/models/static/guides/PlatformGuides.h"
#include "game/levelobjects/models/static/guides/SawGuides.h"
#include "host/content/TextAsset.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace GuideTests {

using namespace InteractionTests;
using Models::Static::CompensatorModel;
using Models::Static::CruciformGuideOfPlatform;
using Models::Static::CruciformGuideStatus;
using Models::Static::GuideModel;
using Models::Static::MovePlatformModel;
using Models::Static::SawModel;
using Models::Static::TerminatingGuideOfPlatform;
using Models::Static::TrapGuideOfPlatform;
using Nodus::Direction2;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxLayer;

constexpr const char* IdleMachine = R"({"Storage": [], "Layers": []})";
// A saw that moves on every step.
constexpr const char* MovingSawMachine = R"J({"Storage": [{"Name": "MoveSpeed", "StartingValue": 0.0},
    {"Name": "Move", "StartingValue": false}, {"Name": "PhysicalDamage", "StartingValue": 0.0}],
    "Layers": [{"Name": "L", "States": {"Any": {"OnUpdate": {"Code": [{"Expression": "Movement()"}]}}}}]})J";

// The room's air above its step, from x 8 to 23 and y 2 up, is where the tracks are laid; a guide covers the
// cell around its position.
class GuideTest : public InteractionTest {
protected:
    MovePlatformModel& Platform(const std::string& name, float x, float y, Direction2 direction) {
        auto& platform = Place<MovePlatformModel>("static/MovePlatformModel", name, x, y);
        platform.StateMachine = idle.get();
        platform.mLabel = name;
        platform.mDirection = direction;
        return platform;
    }

    SawModel& Saw(const std::string& name, float x, float y, Direction2 direction) {
        auto& saw = Place<SawModel>("static/SawModel", name, x, y);
        saw.StateMachine = movingSaw.get();
        saw.mDirection = direction;
        return saw;
    }

    template <class Guide = GuideModel>
    Guide& Lay(const std::string& kind, const std::string& name, float x, float y, int quarters = 0) {
        auto& guide = Place<Guide>("static/" + kind, name, x, y);
        guide.SetOrientation({static_cast<Nodus::Rotation2>(quarters), Nodus::Flip2::No});
        return guide;
    }

    // A crate labelled "Crate" of the given half size, moved by the test.
    PxBody* Crate(float x, float y, float half = 0.3f) {
        if (crateOwner == nullptr) {
            crateOwner =
                &Place<Models::Portals::DoorModelEx>("interactive/DoorModelEx", "Crate", 2.0f, 40.0f);
            crateOwner->mLabel = "Crate";
        }
        return level->PxScene()->CreateBody({-half, -half, half, half}, {x, y}, {},
                                            PxLayer::Body | PxLayer::Cargo, crateOwner);
    }

    static void Push(std::vector<PxBody*> bodies, int steps, GuideTest& test) {
        for (int i = 0; i < steps; ++i) {
            for (PxBody* body : bodies) body->AddGlobalSpeed({4.0f, 0.0f});
            test.Tick();
        }
    }

    // Hit reports of the platforms, journalled as "<name>.Hit".
    void ListenHits(MovePlatformModel& platform) {
        const std::string name = platform.mLabel + ".Hit";
        for (Common::OutPort* port : {platform.HitFromLeftPort, platform.HitFromTopPort,
                                      platform.HitFromRightPort, platform.HitFromBottomPort})
            Listen(port, name);
    }

    std::unique_ptr<Host::TextAsset> idle = std::make_unique<Host::TextAsset>(IdleMachine);
    std::unique_ptr<Host::TextAsset> movingSaw = std::make_unique<Host::TextAsset>(MovingSawMachine);
    Models::Portals::DoorModelEx* crateOwner = nullptr;
};

// Every concrete guide comes from its template with the rail width of its traveller, to the bit: 6711 x 2^-25
// for platforms (not the float nearest to 0.0002) and 13421772 x 2^-26 for saws (one below the float nearest
// to 0.2).
TEST_F(GuideTest, EachGuideHasTheExactRailWidthOfItsTraveller) {
    Load();
    struct Case {
        std::string kind;
        std::uint32_t bits;
        float mantissa;
        int exponent;
    };
    const std::vector<Case> cases = {
        {"StraightGuideOfPlatform", 0x3951B800u, 6711.0f, -25},
        {"AngleGuideOfPlatform", 0x3951B800u, 6711.0f, -25},
        {"CruciformGuideOfPlatform", 0x3951B800u, 6711.0f, -25},
        {"TerminatingGuideOfPlatform", 0x3951B800u, 6711.0f, -25},
        {"TrapGuideOfPlatform", 0x3951B800u, 6711.0f, -25},
        {"StraightGuideOfSaw", 0x3E4CCCCCu, 13421772.0f, -26},
        {"AngleGuideOfSaw", 0x3E4CCCCCu, 13421772.0f, -26},
        {"CruciformGuideOfSaw", 0x3E4CCCCCu, 13421772.0f, -26},
        {"TerminatingGuideOfSaw", 0x3E4CCCCCu, 13421772.0f, -26},
    };
    float y = 3.0f;
    for (const Case& c : cases) {
        const float width = Lay(c.kind, c.kind, 20.0f, y).Width();
        y += 1.0f;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(width), c.bits) << c.kind;
        EXPECT_EQ(width, std::ldexp(c.mantissa, c.exponent)) << c.kind;
    }
    EXPECT_NE(Models::Static::PlatformGuideWidth, 0.0002f);
    EXPECT_EQ(Models::Static::SawGuideWidth, std::nextafter(0.2f, 0.0f));
    EXPECT_EQ(Models::Static::PlatformGuideWidth, MovePlatformModel::HitDepth);
    // The gap between the rails of a cell is the traveller's size.
    EXPECT_FLOAT_EQ(1.0f - 2.0f * Models::Static::PlatformGuideWidth, MovePlatformModel::Size);
    EXPECT_FLOAT_EQ(1.0f - 2.0f * Models::Static::SawGuideWidth, SawModel::Size);
}

// The hero walks through a stack of every guide and an empty compensator wall, and a crate slides through a
// row of them; a wall that stops crates shows the crate would have been stopped by a rail that took it.
TEST_F(GuideTest, PeopleAndCratesPassEveryRail) {
    Load();
    const std::vector<std::string> kinds = {"StraightGuideOfPlatform",  "AngleGuideOfPlatform",
                                            "CruciformGuideOfPlatform", "TerminatingGuideOfPlatform",
                                            "TrapGuideOfPlatform",      "StraightGuideOfSaw",
                                            "AngleGuideOfSaw",          "CruciformGuideOfSaw",
                                            "TerminatingGuideOfSaw",    "CompensatorModel"};
    float x = 9.5f;
    for (const std::string& kind : kinds) {
        Lay<Common::PositionedModel>(kind, "Stack" + kind, 7.5f, 1.5f);
        Lay<Common::PositionedModel>(kind, "Row" + kind, x, 5.0f);
        x += 1.0f;
    }
    auto& wall = Lay<CompensatorModel>("CompensatorModel", "CrateWall", 12.5f, 8.0f);
    wall.mExternalLabels = {"Crate"};
    Start();
    auto& traps = Find("Root/StackTrapGuideOfPlatform");
    traps.GetComponent<TrapGuideOfPlatform>()->OnHighClosePort();
    Find("Root/RowTrapGuideOfPlatform").GetComponent<TrapGuideOfPlatform>()->OnHighClosePort();
    PxBody* crate = Crate(8.6f, 5.0f);
    PxBody* stopped = Crate(10.0f, 8.0f);
    Hold(InputAction::MoveRight);
    Push({crate, stopped}, 240, *this);
    Hold(InputAction::None);
    EXPECT_GT(hero->Body()->GlobalBounds.MaxX, 7.9f) << "the hero crossed the stacked rails";
    EXPECT_GT(crate->Position().X, x) << "the crate left the row behind";
    EXPECT_NEAR(stopped->Position().X, 12.0f - 0.3f, 0.01f);
}

// Straight rails lead a platform into corners that turn it, from the right down and from below right; a
// platform pressed against guide rails reports no hits, and its turn is said on its port.
TEST_F(GuideTest, AngleGuidesTurnPlatformsWithoutHits) {
    Load();
    struct Cell {
        float x, y;
        int quarters;
    };
    struct Case {
        std::string name;
        Nodus::Vector2f start;
        Direction2 direction;
        Nodus::Vector2f corner;
        Direction2 turned;
        // Straight rails from the start to the corner and on beyond it.
        std::vector<Cell> rails;
    };
    const std::vector<Case> cases = {
        {"FromRight",
         {14.0f, 5.0f},
         Direction2::Left,
         {12.0f, 5.0f},
         Direction2::Bottom,
         {{14.0f, 5.0f, 0}, {13.0f, 5.0f, 0}, {12.0f, 4.0f, 1}, {12.0f, 3.0f, 1}}},
        {"FromBelow",
         {18.0f, 6.0f},
         Direction2::Top,
         {18.0f, 8.0f},
         Direction2::Right,
         {{18.0f, 6.0f, 1}, {18.0f, 7.0f, 1}, {19.0f, 8.0f, 0}, {20.0f, 8.0f, 0}}},
    };
    std::vector<MovePlatformModel*> platforms;
    for (const Case& c : cases) {
        Lay("AngleGuideOfPlatform", c.name + "Corner", c.corner.X, c.corner.Y);
        int n = 0;
        for (const Cell& cell : c.rails)
            Lay("StraightGuideOfPlatform", c.name + std::to_string(n++), cell.x, cell.y, cell.quarters);
        platforms.push_back(&Platform(c.name, c.start.X, c.start.Y, c.direction));
    }
    Start();
    for (MovePlatformModel* platform : platforms) {
        ListenHits(*platform);
        Listen(platform->ChangeOfDirectionPort, platform->mLabel + ".Changed");
        platform->TurnOn();
    }
    Tick(140);
    const std::vector<std::string> heard = Ports();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const MovePlatformModel& platform = *platforms[i];
        EXPECT_EQ(platform.GetDirection(), c.turned) << c.name;
        const Nodus::Vector2f at = platform.Position();
        if (c.turned == Direction2::Bottom) {
            EXPECT_NEAR(at.X, c.corner.X, 0.001f) << c.name;
            EXPECT_LT(at.Y, c.corner.Y - 0.5f) << c.name;
        } else {
            EXPECT_NEAR(at.Y, c.corner.Y, 0.001f) << c.name;
            EXPECT_GT(at.X, c.corner.X + 0.5f) << c.name;
        }
        EXPECT_GE(std::count(heard.begin(), heard.end(), c.name + ".Changed"), 1) << c.name;
        EXPECT_EQ(std::count(heard.begin(), heard.end(), c.name + ".Hit"), 0) << c.name;
    }
}

// A platform running along straight rails touches both of them and reports nothing; the same platform against
// the room's wall does.
TEST_F(GuideTest, APlatformBetweenStraightRailsReportsNoHits) {
    Load();
    for (int i = 0; i < 8; ++i) Lay("StraightGuideOfPlatform", "Rail" + std::to_string(i), 15.0f + i, 5.0f);
    auto& platform = Platform("Platform", 15.0f, 5.0f, Direction2::Right);
    Start();
    ListenHits(platform);
    platform.TurnOn();
    Tick(64 * 4);
    EXPECT_GT(platform.Position().X, 20.5f);
    EXPECT_NEAR(platform.Position().Y, 5.0f, 0.0001f);
    EXPECT_EQ(Ports(), std::vector<std::string>{});
    // At the room's wall the hit is reported every step.
    Tick(96);
    Ports();
    Tick(4);
    EXPECT_EQ(Ports(), std::vector<std::string>(4, "Platform.Hit"));
}

// The end stop sends a platform or a saw back the way it came and its port says so; the saw turns without
// events.
TEST_F(GuideTest, TheTerminatingGuideReflectsAndSignals) {
    Load();
    auto& stop = Lay<TerminatingGuideOfPlatform>("TerminatingGuideOfPlatform", "Stop", 12.0f, 5.0f);
    stop.mLabel = "Stop";
    Lay("StraightGuideOfPlatform", "Rail", 13.0f, 5.0f);
    auto& platform = Platform("Platform", 13.0f, 5.0f, Direction2::Left);
    // A saw stop turned a half turn is open to the left.
    Lay("TerminatingGuideOfSaw", "SawStop", 16.0f, 8.0f, 2);
    Lay("StraightGuideOfSaw", "SawRail", 15.0f, 8.0f);
    auto& saw = Saw("Saw", 15.0f, 8.0f, Direction2::Right);
    Start();
    ListenHits(platform);
    Listen(stop.ChangeOfDirectionPort, "Stop.Changed");
    int sawEvents = 0;
    saw.OnWorkingModeChanged.Add([&] { ++sawEvents; });
    platform.TurnOn();
    std::vector<Direction2> sawDirections;
    for (int i = 0; i < 96; ++i) {
        Tick();
        if (sawDirections.empty() || sawDirections.back() != saw.GetDirection())
            sawDirections.push_back(saw.GetDirection());
    }
    const std::vector<std::string> heard = Ports();
    EXPECT_GE(std::count(heard.begin(), heard.end(), "Stop.Changed"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Platform.Hit"), 0);
    EXPECT_EQ(platform.GetDirection(), Direction2::Right);
    EXPECT_GT(platform.Position().X, 12.2f) << "it travels back";
    EXPECT_EQ(sawDirections, (std::vector<Direction2>{Direction2::Right, Direction2::Left}));
    EXPECT_LT(saw.Position().X, 15.4f);
    EXPECT_EQ(sawEvents, 0);
}

// A trap closed after a platform came in holds it at the far end until Open sends it on the way it went; a
// trap closed before holds the first platform at the side it arrives at.
TEST_F(GuideTest, ATrapHoldsAPlatformUntilItOpens) {
    Load();
    struct Row {
        std::string name;
        float y;
        bool closeFirst;
        float heldAt;
    };
    const std::vector<Row> rows = {{"After", 5.0f, false, 14.0f}, {"Before", 8.0f, true, 13.0f}};
    std::vector<TrapGuideOfPlatform*> traps;
    std::vector<MovePlatformModel*> platforms;
    for (const Row& row : rows) {
        for (float x : {12.0f, 13.0f, 15.0f, 16.0f, 17.0f})
            Lay("StraightGuideOfPlatform", row.name + std::to_string(static_cast<int>(x)), x, row.y);
        traps.push_back(&Lay<TrapGuideOfPlatform>("TrapGuideOfPlatform", row.name + "Trap", 14.0f, row.y));
        platforms.push_back(&Platform(row.name, 12.0f, row.y, Direction2::Right));
    }
    Start();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].closeFirst) traps[i]->ClosePort->Execute();
        platforms[i]->TurnOn();
    }
    // The first is closed once it is past the trap's near side.
    for (int i = 0; i < 200 && platforms[0]->Position().X < 13.5f; ++i) Tick();
    traps[0]->ClosePort->Execute();
    Tick(100);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(traps[i]->Status(), Models::Static::TrapGuideStatus::Close) << rows[i].name;
        EXPECT_EQ(traps[i]->Held(), platforms[i]) << rows[i].name;
        EXPECT_FALSE(platforms[i]->Moving()) << rows[i].name;
        EXPECT_NEAR(platforms[i]->Position().X, rows[i].heldAt, 0.001f) << rows[i].name;
    }
    Tick(30);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_NEAR(platforms[i]->Position().X, rows[i].heldAt, 0.001f) << rows[i].name << " stays held";
    for (TrapGuideOfPlatform* trap : traps) trap->OpenPort->Execute();
    Tick(40);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(traps[i]->Held(), nullptr) << rows[i].name;
        EXPECT_TRUE(platforms[i]->Moving()) << rows[i].name;
        EXPECT_EQ(platforms[i]->GetDirection(), Direction2::Right) << rows[i].name;
        EXPECT_GT(platforms[i]->Position().X, rows[i].heldAt + 0.5f) << rows[i].name;
    }
}

// Closed while a platform is inside, a trap still lets it out the way it came in.
TEST_F(GuideTest, AClosedTrapLetsAPlatformBackOutTheWayItCame) {
    Load();
    for (float x : {11.0f, 12.0f, 13.0f, 15.0f})
        Lay("StraightGuideOfPlatform", "Rail" + std::to_string(x), x, 5.0f);
    auto& trap = Lay<TrapGuideOfPlatform>("TrapGuideOfPlatform", "Trap", 14.0f, 5.0f);
    auto& platform = Platform("Platform", 12.0f, 5.0f, Direction2::Right);
    Start();
    platform.TurnOn();
    for (int i = 0; i < 200 && platform.Position().X < 13.5f; ++i) Tick();
    trap.ClosePort->Execute();
    platform.LeftPort->Execute();
    Tick(100);
    EXPECT_EQ(trap.Held(), nullptr);
    EXPECT_TRUE(platform.Moving());
    EXPECT_LT(platform.Position().X, 12.5f);
}

// A held platform that leaves the level is forgotten: opening the trap afterwards reaches nothing.
TEST_F(GuideTest, ATrapForgetsAHeldPlatformThatIsDestroyed) {
    Load();
    Lay("StraightGuideOfPlatform", "Rail", 12.0f, 5.0f);
    auto& trap = Lay<TrapGuideOfPlatform>("TrapGuideOfPlatform", "Trap", 14.0f, 5.0f);
    auto& platform = Platform("Platform", 12.0f, 5.0f, Direction2::Right);
    Start();
    trap.ClosePort->Execute();
    platform.TurnOn();
    Tick(100);
    ASSERT_EQ(trap.Held(), &platform);
    level->DestroyObject(&platform);
    Tick(2);
    EXPECT_EQ(trap.Held(), nullptr);
    trap.OpenPort->Execute();
    Tick(2);
    EXPECT_EQ(trap.Status(), Models::Static::TrapGuideStatus::Open);
}

// A switch asked for while a platform is inside the crossing waits; blocked, it waits on after the crossing
// is empty; unblocked, it is made at once, and a switch asked for while the crossing is empty is made at the
// first step after the platform leaves.
TEST_F(GuideTest, ACrossingSwitchesOnlyWhenEmptyAndUnblocked) {
    Load();
    struct Row {
        std::string name;
        float y;
        bool blocked;
    };
    const std::vector<Row> rows = {{"Free", 5.0f, false}, {"Blocked", 8.0f, true}};
    std::vector<CruciformGuideOfPlatform*> crossings;
    std::vector<MovePlatformModel*> platforms;
    for (const Row& row : rows) {
        for (float x : {12.0f, 13.0f, 15.0f, 16.0f, 17.0f})
            Lay("StraightGuideOfPlatform", row.name + std::to_string(static_cast<int>(x)), x, row.y);
        crossings.push_back(
            &Lay<CruciformGuideOfPlatform>("CruciformGuideOfPlatform", row.name + "Crossing", 14.0f, row.y));
        platforms.push_back(&Platform(row.name, 12.0f, row.y, Direction2::Right));
    }
    Start();
    for (MovePlatformModel* platform : platforms) platform->TurnOn();
    for (int i = 0; i < 200 && platforms[0]->Position().X < 14.0f; ++i) Tick();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(crossings[i]->Counter(), 1) << rows[i].name;
        if (rows[i].blocked) crossings[i]->BlockSwitching->Execute();
        crossings[i]->RightAndTopConnectionPort->Execute();
    }
    // Step by step: the shape stays while the platform overlaps the crossing and changes in the step it left.
    const float crossingMaxX = 14.5f;
    std::vector<bool> switchedWhileInside(rows.size(), false);
    std::vector<int> firstOutside(rows.size(), -1);
    std::vector<int> firstSwitched(rows.size(), -1);
    for (int step = 0; step < 120; ++step) {
        Tick();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const bool inside = platforms[i]->Body()->GlobalBounds.MinX < crossingMaxX - 0.0001f;
            const bool switched = crossings[i]->Current() == CruciformGuideStatus::RightAndTopConnectionPort;
            if (inside && switched) switchedWhileInside[i] = true;
            if (!inside && firstOutside[i] < 0) firstOutside[i] = step;
            if (switched && firstSwitched[i] < 0) firstSwitched[i] = step;
        }
    }
    EXPECT_FALSE(switchedWhileInside[0]);
    EXPECT_FALSE(switchedWhileInside[1]);
    ASSERT_GE(firstOutside[0], 0);
    EXPECT_EQ(firstSwitched[0], firstOutside[0]) << "switched in the step the platform left";
    EXPECT_EQ(firstSwitched[1], -1);
    EXPECT_EQ(crossings[1]->Current(), CruciformGuideStatus::DefaultConnection) << "blocked";
    EXPECT_EQ(crossings[1]->Requested(), CruciformGuideStatus::RightAndTopConnectionPort);
    EXPECT_GT(platforms[0]->Position().X, 15.0f) << "it crossed straight on";
    crossings[1]->UnlockSwitching->Execute();
    Tick();
    EXPECT_EQ(crossings[1]->Current(), CruciformGuideStatus::RightAndTopConnectionPort);
    EXPECT_EQ(crossings[0]->Counter(), 0);
}

// A switched crossing takes the shape its status names, whatever the guide's own turn: each crossing here is
// turned a quarter, and each platform leaves it as the unturned shape sends it.
TEST_F(GuideTest, ASwitchedCrossingTakesTheAbsoluteShape) {
    Load();
    struct Case {
        std::string name;
        CruciformGuideStatus status;
        float y;
        float startX;
        Direction2 direction;
        Direction2 leaves;
    };
    const std::vector<Case> cases = {
        {"RightAndTop", CruciformGuideStatus::RightAndTopConnectionPort, 3.0f, 16.0f, Direction2::Left,
         Direction2::Top},
        {"EndFromRight", CruciformGuideStatus::EndFromRight, 6.0f, 14.0f, Direction2::Right,
         Direction2::Left},
        {"LeftAndBottom", CruciformGuideStatus::LeftAndBottomConnectionPort, 10.0f, 14.0f, Direction2::Right,
         Direction2::Bottom},
    };
    std::vector<CruciformGuideOfPlatform*> crossings;
    std::vector<MovePlatformModel*> platforms;
    for (const Case& c : cases) {
        crossings.push_back(
            &Lay<CruciformGuideOfPlatform>("CruciformGuideOfPlatform", c.name, 15.0f, c.y, 1));
        platforms.push_back(&Platform(c.name + "Platform", c.startX, c.y, c.direction));
    }
    Start();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto port = static_cast<std::size_t>(cases[i].status);
        crossings[i]->GetInPorts()[port]->Execute();
    }
    Tick();
    for (MovePlatformModel* platform : platforms) platform->TurnOn();
    Tick(100);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(crossings[i]->Current(), c.status) << c.name;
        EXPECT_EQ(platforms[i]->GetDirection(), c.leaves) << c.name;
        const Nodus::Vector2f at = platforms[i]->Position();
        switch (c.leaves) {
        case Direction2::Top:
            EXPECT_GT(at.Y, c.y + 0.3f) << c.name;
            break;
        case Direction2::Bottom:
            EXPECT_LT(at.Y, c.y - 0.3f) << c.name;
            break;
        default:
            EXPECT_LT(at.X, c.startX) << c.name;
            break;
        }
        if (c.leaves == Direction2::Top || c.leaves == Direction2::Bottom) {
            EXPECT_NEAR(at.X, 15.0f, 0.001f) << c.name << " turned inside the crossing";
        }
    }
}

// Saws follow their own rails, turned without events, and run through platform rails; platforms run through
// saw rails.
TEST_F(GuideTest, RailsTurnOnlyTheirOwnTraveller) {
    Load();
    Lay("AngleGuideOfSaw", "SawCorner", 12.0f, 8.0f);
    Lay("StraightGuideOfSaw", "SawRail", 13.0f, 8.0f);
    auto& saw = Saw("Saw", 13.0f, 8.0f, Direction2::Left);
    Lay("AngleGuideOfPlatform", "PlatformCorner", 18.0f, 8.0f);
    auto& sawThroughPlatformRails = Saw("Stranger", 19.0f, 8.0f, Direction2::Left);
    Lay("AngleGuideOfSaw", "SawCorner2", 17.0f, 4.0f);
    auto& platformThroughSawRails = Platform("Platform", 19.0f, 4.0f, Direction2::Left);
    Start();
    int sawEvents = 0;
    saw.OnWorkingModeChanged.Add([&] { ++sawEvents; });
    platformThroughSawRails.TurnOn();
    Tick(100);
    EXPECT_EQ(saw.GetDirection(), Direction2::Bottom);
    EXPECT_NEAR(saw.Position().X, 12.0f, 0.001f);
    EXPECT_LT(saw.Position().Y, 7.7f);
    EXPECT_EQ(sawEvents, 0);
    EXPECT_EQ(sawThroughPlatformRails.GetDirection(), Direction2::Left);
    EXPECT_LT(sawThroughPlatformRails.Position().X, 17.5f);
    EXPECT_EQ(platformThroughSawRails.GetDirection(), Direction2::Left);
    EXPECT_LT(platformThroughSawRails.Position().X, 17.0f);
}

// A compensator wall with the hero's label stops the hero but lets a crate through; one without labels stops
// nothing, and one switched off stops nothing either.
TEST_F(GuideTest, ACompensatorStopsOnlyItsLabels) {
    Load();
    auto& wall = Lay<CompensatorModel>("CompensatorModel", "HeroWall", 7.5f, 1.5f);
    wall.mExternalLabels = {"Hero"};
    struct Case {
        std::string name;
        std::vector<std::string> labels;
        bool on;
        bool stopsCrate;
    };
    const std::vector<Case> cases = {{"HeroOnly", {"Hero"}, true, false},
                                     {"Empty", {}, true, false},
                                     {"Crates", {"Crate"}, true, true},
                                     {"CratesOff", {"Crate"}, false, false}};
    std::vector<CompensatorModel*> walls;
    float y = 4.0f;
    for (const Case& c : cases) {
        walls.push_back(&Lay<CompensatorModel>("CompensatorModel", c.name, 14.5f, y));
        walls.back()->mExternalLabels = c.labels;
        y += 2.0f;
    }
    Start();
    std::vector<PxBody*> crates;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (!cases[i].on) walls[i]->OffPort->Execute();
        crates.push_back(Crate(12.0f, walls[i]->Position().Y));
    }
    Hold(InputAction::MoveRight);
    Push(crates, 160, *this);
    EXPECT_LT(hero->Body()->GlobalBounds.MaxX, 7.0f + 0.001f) << "the hero is held at the wall";
    EXPECT_GT(hero->Body()->GlobalBounds.MaxX, 6.9f) << "the hero walked up to it";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const float crateRight = crates[i]->GlobalBounds.MaxX;
        if (cases[i].stopsCrate) {
            EXPECT_NEAR(crateRight, 14.0f, 0.001f) << cases[i].name;
        } else {
            EXPECT_GT(crateRight, 15.5f) << cases[i].name;
        }
    }
    // Switched off, the hero's wall lets the hero on.
    wall.OffPort->Execute();
    Tick(60);
    EXPECT_EQ(wall.Compensator(), nullptr);
    EXPECT_GT(hero->Body()->GlobalBounds.MaxX, 7.5f);
    Hold(InputAction::None);
    EXPECT_EQ(wall.GetWholeSize(), (Nodus::Vector2f{1.0f, 1.0f}));
    // Resized in the editor, the wall keeps its lower left corner.
    wall.SetWholeSize({2.0f, 3.0f});
    EXPECT_EQ(wall.GetWholeSize(), (Nodus::Vector2f{2.0f, 3.0f}));
    EXPECT_FLOAT_EQ(wall.LocalBounds().MinX, -0.5f);
    EXPECT_FLOAT_EQ(wall.LocalBounds().MaxY, 2.5f);
}

} // namespace GuideTests
