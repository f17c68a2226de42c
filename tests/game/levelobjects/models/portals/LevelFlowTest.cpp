/*
 * Checks how a level is entered and left: which door the hero comes out of, when the screen lights
 * up, and which route ends the level. Tests place doors and start objects between Load and Start,
 * run their ports, tick, and read the journal, the darkness and the recorded routes. The stored
 * next door belongs to the progress behind GameContext::Current() and not to the level, so it
 * outlives a reload, and the tests that set it put it back to empty.
 */
#include "../heromisc/InteractionFixture.h"
#include "game/core/GameContext.h"

#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/UIDarknessEffect.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/portals/LevelFlowModels.h"
#include "nodus/base/Param.h"

#include <optional>

namespace LevelFlowTests {

using namespace InteractionTests;
using Assets::Scripts::Core::ProgressManager;
using Assets::Scripts::Core::GameContext;
using Assets::Scripts::Core::Gameplay::LevelRoute;
using Models::Portals::DoorModelEx;
using Models::Portals::HomeLevelModel;
using Models::Portals::PortalStates;
using Models::Portals::ReloadLevelModel;
using Models::Portals::StartLevelModel;
using Models::Portals::TransitionLevelModel;
using Nodus::GuidEx;

const GuidEx Level01("e4aeb95557a4e6b199375e0b47b62c07");
const GuidEx HeroRoom("ab9c36dc3da3e4fd31639485f36a4e49");
// The entrance the catalogue lists for Level01.
const GuidEx Level01Entrance("d1000000000000000000000000000001");
// Listed in the catalogue neither as a level nor as a door, so looking it up fails.
const GuidEx Unknown("0123456789abcdef0123456789abcdef");
const GuidEx DoorA("aa000000000000000000000000000001");
const GuidEx DoorB("bb000000000000000000000000000002");

class LevelFlowTest : public InteractionTest {
protected:
    // Subscribes after Load, because the event belongs to the level just loaded, and clears the
    // routes first so that a table case counts its own alone. The name is copied into a string, so
    // the record does not depend on the route once the event is over.
    void Up() {
        Load();
        routes.clear();
        level->OnRouteTaken.Add([this](const LevelRoute& route) {
            routes.push_back({std::string(route.Name), route.NextLevel, route.NextDoor});
        });
    }

    DoorModelEx& Door(const std::string& name, const GuidEx& id, float x) {
        auto& door = Place<DoorModelEx>("interactive/DoorModelEx", name, x, 2.0f);
        door.mDoorId = id;
        return door;
    }

    StartLevelModel& Entrance(const std::string& name, const GuidEx& own) {
        auto& start = Place<StartLevelModel>("portals/StartLevelModel", name, 0.0f, 0.0f);
        start.mDoorId = own;
        return start;
    }

    // 1 is fully dark and 0 fully lit.
    float Darkness() const { return level->UIPart()->GamePanel->DarknessEffect->Darkness(); }

    bool Logged(const std::string& text) {
        for (const std::string& entry : Exceptions())
            if (entry.find(text) != std::string::npos) return true;
        return false;
    }

    struct Taken {
        std::string name;
        GuidEx next;
        GuidEx door;
    };
    std::vector<Taken> routes;
};

TEST_F(LevelFlowTest, TheEntranceIsTheStoredDoorElseTheOwnDoorAndTheFirstOfEqualIds) {
    struct Case {
        GuidEx stored;
        // Of the start that names DoorB and of the one that names none.
        std::string named;
        std::string unnamed;
    };
    // A stored id wins over the start's own one if a door carries it. An empty or unknown id falls
    // back to the own id, which gives B, or no door for the start that names none. DoorA is
    // carried by A1 and A2, and A1, placed first, is taken.
    const std::vector<Case> cases = {
        {GuidEx::Empty, "B", "none"},
        {Unknown, "B", "none"},
        {DoorA, "A1", "A1"},
    };
    for (const Case& c : cases) {
        TearDownLevel();
        GameContext::Current().Progress().SetNextDoor(c.stored);
        Load();
        Door("A1", DoorA, 10.0f);
        Door("A2", DoorA, 12.0f);
        Door("B", DoorB, 14.0f);
        auto& named = Entrance("Named", DoorB);
        auto& unnamed = Entrance("Unnamed", GuidEx::Empty);
        Start();
        EXPECT_EQ(NameOf(named.FindEntrance()), c.named) << c.stored.ToString();
        EXPECT_EQ(NameOf(unnamed.FindEntrance()), c.unnamed) << c.stored.ToString();
    }
    GameContext::Current().Progress().SetNextDoor(GuidEx::Empty);
}

TEST_F(LevelFlowTest, TheDoorStartOpensTheEntranceWalksTheHeroOutAndLightsUpOnce) {
    GameContext::Current().Progress().SetNextDoor(DoorB);
    Up();
    auto& door = Door("B", DoorB, 9.0f);
    auto& start = Entrance("Start", GuidEx::Empty);
    Start();
    Listen(start.LightPort, "Start.Light");
    Listen(door.WentOutPort, "B.WentOut");
    EXPECT_FLOAT_EQ(Darkness(), 1.0f);
    // One tick is enough for the door to be open and the hero to stand in it at x 9, with his
    // input off at first and on again by the end.
    start.DoorPort->Execute();
    Tick();
    const float began = Now();
    EXPECT_EQ(door.State(), PortalStates::Opened);
    EXPECT_NEAR(hero->Position().X, 9.0f, 0.01f);
    EXPECT_FALSE(hero->InputPart->Enable());
    // A repeated start must not run the entry twice. The 100 frames at the end give a second light
    // port time to show up in the counts.
    start.DoorPort->Execute();
    FramesUntil("port Start.Light", 200);
    EXPECT_NEAR(TimeOf("port Start.Light") - began, 1.0f, 1.5f * Nodus::Step::DeltaTime);
    EXPECT_LT(Darkness(), 1.0f);
    FramesUntil("port B.WentOut", 400);
    Frames(100);
    EXPECT_EQ(Count("port Start.Light"), 1);
    EXPECT_EQ(Count("port B.WentOut"), 1);
    EXPECT_TRUE(hero->InputPart->Enable());
    GameContext::Current().Progress().SetNextDoor(GuidEx::Empty);
}

TEST_F(LevelFlowTest, WithoutAnEntranceTheStartLogsAndStillLightsUp) {
    Up();
    // DoorA is named but not placed, so the search finds nothing. The start logs that, leaves the
    // hero where he was, and still lights up after a second instead of keeping the screen dark.
    auto& start = Entrance("Start", DoorA);
    Start();
    Listen(start.LightPort, "Start.Light");
    start.DoorPort->Execute();
    Tick();
    const std::vector<std::string> errors = LogTexts(Host::LogKind::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Unable to find level door"), errors.end());
    const float began = Now();
    FramesUntil("port Start.Light", 200);
    EXPECT_NEAR(TimeOf("port Start.Light") - began, 1.0f, 1.5f * Nodus::Step::DeltaTime);
    EXPECT_EQ(hero->Position().X, hero->GetInitialPosition().X);
}

TEST_F(LevelFlowTest, NoneStartWithFalseLightsUpInTheSameDeliveryWithoutAFade) {
    Up();
    auto& start = Entrance("Start", GuidEx::Empty);
    auto& faded = Entrance("Faded", GuidEx::Empty);
    Start();
    Listen(start.LightPort, "Start.Light");
    Listen(faded.LightPort, "Faded.Light");
    // False lights up in the tick that delivers it; true leaves its port for later, so the journal
    // holds one entry after the first tick.
    start.NonePort->Execute(Nodus::Param(false));
    faded.NonePort->Execute(Nodus::Param(true));
    Tick();
    EXPECT_EQ(journal, std::vector<std::string>{"port Start.Light"});
    EXPECT_FLOAT_EQ(Darkness(), 0.0f);
    // Run again without a parameter, this start stays silent, while 70 frames are enough for the
    // faded one to report.
    start.NonePort->Execute();
    Frames(70);
    EXPECT_EQ(Count("port Start.Light"), 1);
    EXPECT_EQ(Count("port Faded.Light"), 1);
}

TEST_F(LevelFlowTest, LevelFlowObjectsEndTheLevelByTheirRoutesOrLogWhyNot) {
    struct Case {
        std::string what;
        std::function<void(HomeLevelModel&, TransitionLevelModel&)> run;
        // The next level and the door in it. Without a value the level must go on, and the log
        // must hold the text in logged.
        std::optional<std::pair<GuidEx, GuidEx>> route;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"home", [](HomeLevelModel& home, TransitionLevelModel&) { home.ExecutePort->Execute(); },
         std::pair{GameContext::Current().Progress().GetCurrentHub(), GuidEx::Empty}, ""},
        {"door",
         [](HomeLevelModel&, TransitionLevelModel& to) {
             // A door id is resolved to the level that holds it, here Level01, and the door goes
             // along in the route. The string sent next is of another type and leaves the id as it
             // was.
             to.SetPort->Execute(Level01Entrance);
             to.SetPort->Execute(std::string("ignored"));
             to.ExecutePort->Execute();
         },
         std::pair{Level01, Level01Entrance}, ""},
        {"level",
         [](HomeLevelModel&, TransitionLevelModel& to) {
             // A level id gives a route with an empty door.
             to.mDestination = HeroRoom;
             to.ExecutePort->Execute();
         },
         std::pair{HeroRoom, GuidEx::Empty}, ""},
        {"unknown",
         [](HomeLevelModel&, TransitionLevelModel& to) {
             to.mDestination = Unknown;
             to.ExecutePort->Execute();
         },
         std::nullopt, "Unable to find level or door with id: 0123456789abcdef0123456789abcdef"},
        {"empty", [](HomeLevelModel&, TransitionLevelModel& to) { to.ExecutePort->Execute(); }, std::nullopt,
         "Destination is empty"},
    };
    for (const Case& c : cases) {
        TearDownLevel();
        Up();
        auto& home = Place<HomeLevelModel>("portals/HomeLevelModel", "Home", 0.0f, 0.0f);
        auto& to = Place<TransitionLevelModel>("portals/TransitionLevelModel", "To", 0.0f, 0.0f);
        auto& reload = Place<ReloadLevelModel>("portals/ReloadLevelModel", "Reload", 0.0f, 0.0f);
        Start();
        reload.SetLabel("Other");
        EXPECT_EQ(reload.GetLabel(), "ReloadLevelModel");
        // Run before the case itself, so the counts below also show that it adds no route of its
        // own.
        reload.ExecutePort->Execute();
        c.run(home, to);
        Frames(2);
        if (c.route) {
            ASSERT_EQ(routes.size(), 1u) << c.what;
            EXPECT_EQ(routes[0].next, c.route->first) << c.what;
            EXPECT_EQ(routes[0].door, c.route->second) << c.what;
        } else {
            EXPECT_TRUE(routes.empty()) << c.what;
            EXPECT_TRUE(Logged(c.logged)) << c.what;
            EXPECT_TRUE(level->IsAwake()) << c.what;
        }
    }
}

} // namespace LevelFlowTests
