#include "../heromisc/InteractionFixture.h"

#include "game/levelobjects/models/portals/SideOpeningDoorModels.h"
#include "game/levelobjects/views/PortalViews.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

#include <functional>

namespace SideOpeningDoorTests {
namespace {

using InteractionTests::InteractionTest;
namespace Portals = Assets::Scripts::LevelObjects::Models::Portals;
using Portals::PortalModel;
using Portals::PortalStates;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxLayer;

class SideOpeningDoorTest : public InteractionTest {
protected:
    int StepsUntil(const PortalModel& door, PortalStates state, int count = 400) {
        for (int i = 1; i <= count; ++i) {
            Tick();
            if (door.State() == state) return i;
        }
        return -1;
    }
    PxBody* Visitor(float x, float y) {
        return level->PxScene()->CreateBody({-0.25f, -0.25f, 0.25f, 0.25f}, {x, y}, Nodus::Orientation2::Default,
                                            PxLayer::Cargo, nullptr);
    }
};

TEST_F(SideOpeningDoorTest, TheSolidDoorIsGoneFromTheFirstOpeningStepToTheFirstClosingStep) {
    struct Case {
        const char* path;
        int stroke;
    };
    // A stroke of 1 s, 0.2 s (5 closed-state units a second) and 5 s, each with one step to report it.
    for (const Case& c : {Case{"portals/SideOpeningDoorModel", 65}, Case{"portals/TunnelDoorModel", 14},
                          Case{"portals/MegaDoorModel", 321}}) {
        SCOPED_TRACE(c.path);
        Load();
        auto& door = Place<Portals::SideOpeningDoorModel>(c.path, "Door", 14.0f, 5.0f);
        Start();
        ASSERT_NE(door.Door(), nullptr);
        EXPECT_EQ(door.Door()->Layer(), PxLayer::Elevators | PxLayer::Body);
        door.OnHighOpenPort();
        Tick();
        EXPECT_EQ(door.State(), PortalStates::Opening);
        EXPECT_EQ(door.Door(), nullptr);
        EXPECT_EQ(StepsUntil(door, PortalStates::Opened), c.stroke - 1);
        EXPECT_EQ(door.Door(), nullptr);
        door.OnHighClosePort();
        Tick();
        EXPECT_EQ(door.State(), PortalStates::Closing);
        EXPECT_NE(door.Door(), nullptr);
        EXPECT_EQ(StepsUntil(door, PortalStates::Closed), c.stroke - 1);
        TearDownLevel();
    }
}

TEST_F(SideOpeningDoorTest, TheDoorwayCountsWhatStandsInItButNotTheDoorAndHoldsClosingBack) {
    Load();
    auto& door = Place<Portals::SideOpeningDoorModel>("portals/SideOpeningDoorModel", "Door", 14.0f, 5.0f);
    Start();
    Tick(3);
    EXPECT_EQ(door.ObjectsInDoorway(), 0);
    door.ForceOpen(nullptr);
    Tick();
    ASSERT_EQ(door.Door(), nullptr);
    PxBody* visitor = Visitor(14.0f, 5.0f);
    Tick(2);
    EXPECT_EQ(door.ObjectsInDoorway(), 1);
    door.ManualClose(nullptr, false);
    // The close fails at once; the door is already open, so it reports that, waits 1 s and tries again.
    Tick(2);
    EXPECT_EQ(door.State(), PortalStates::Opened);
    EXPECT_EQ(door.Door(), nullptr);
    ASSERT_EQ(door.Tasks().size(), 1u);
    EXPECT_EQ(door.Tasks().front()->ChildCount(), 3u);
    Tick(70);
    EXPECT_EQ(door.State(), PortalStates::Opened);
    level->PxScene()->DestroyBody(visitor);
    Tick();
    EXPECT_EQ(door.ObjectsInDoorway(), 0);
    EXPECT_GT(StepsUntil(door, PortalStates::Closing, 70), 0);
    EXPECT_NE(door.Door(), nullptr);
    EXPECT_EQ(StepsUntil(door, PortalStates::Closed), 64);
    Tick(3);
    EXPECT_EQ(door.ObjectsInDoorway(), 0);
}

TEST_F(SideOpeningDoorTest, AControlledBigDoorIgnoresOnlyTheForcePorts) {
    using Send = std::function<void(Portals::MegaDoorModel&)>;
    struct Case {
        const char* name;
        Send send;
        bool controlled;
        bool queued;
    };
    const Send forceOpen = [](Portals::MegaDoorModel& d) { d.OnHighForceOpenPort(); };
    const Send forceClose = [](Portals::MegaDoorModel& d) { d.OnHighForceClosePort(); };
    const Send open = [](Portals::MegaDoorModel& d) { d.OnHighOpenPort(); };
    const Send change = [](Portals::MegaDoorModel& d) { d.OnHighChangePort(); };
    const std::vector<Case> cases{
        {"force open", forceOpen, false, true},  {"force open, controlled", forceOpen, true, false},
        {"force close", forceClose, false, true}, {"force close, controlled", forceClose, true, false},
        {"open, controlled", open, true, true},  {"change, controlled", change, true, true},
    };
    Load();
    auto& door = Place<Portals::MegaDoorModel>("portals/MegaDoorModel", "Mega", 14.0f, 5.0f);
    Start();
    ASSERT_EQ(door.GetInPorts().size(), 5u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        door.BuildForceCloseTask();
        Tick();
        door.Controlled = c.controlled;
        c.send(door);
        EXPECT_EQ(door.Tasks().size(), c.queued ? 1u : 0u);
    }
    door.Controlled = false;
}

TEST_F(SideOpeningDoorTest, TheDoorViewsFollowTheStrokeEveryFrame) {
    Load();
    auto& mega = Place<Portals::MegaDoorModel>("portals/MegaDoorModel", "Mega", 14.0f, 5.0f);
    auto& tunnel = Place<Portals::TunnelDoorModel>("portals/TunnelDoorModel", "Tunnel", 18.0f, 5.0f);
    Start();
    ASSERT_NE(mega.ViewPart, nullptr);
    ASSERT_NE(tunnel.ViewPart, nullptr);
    mega.OnHighOpenPort();
    tunnel.OnHighOpenPort();
    Frames(4);
    EXPECT_NEAR(mega.ViewPart->StateValue(), 1.0f - mega.ClosedStateNv(), 1e-6f);
    EXPECT_NEAR(mega.ViewPart->StateValue(), 4.0f * 0.2f / 64.0f, 1e-5f);
    EXPECT_NEAR(tunnel.ViewPart->StateValue(), 4.0f * 5.0f / 64.0f, 1e-5f);
    // At rest the view keeps the last stroke value.
    Frames(20);
    EXPECT_TRUE(tunnel.IsOpen());
    EXPECT_NEAR(tunnel.ViewPart->StateValue(), 1.0f, 1e-6f);
}

} // namespace
} // namespace SideOpeningDoorTests
