#include "game/core/debuglink/LevelDebugLink.h"
#include "game/core/GameContext.h"
#include "game/core/debuglink/DebugLinkSettings.h"
#include "game/devtools/DebugLinkReport.h"
#include "host/core/Engine.h"
#include "host/time/Time.h"
#include "nodus/physics/PxScene.h"
#include "nodus/physics/PxViewer.h"
#include "nodus/step/Step.h"
#include "nodus/step/StepViewer.h"
#include "support/LinkPeers.h"
#include "support/StartupFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace DebugLinkTests {
namespace {

using namespace std::chrono_literals;
namespace Core = Assets::Scripts::Core;
using Assets::Scripts::Core::DebugLink::DebugLinkSettings;
using Assets::Scripts::Core::DebugLink::LevelDebugLink;
using Assets::Scripts::DevTools::DebugLinkReport;
using LinkTests::Eventually;

// A play level woken with its debug link on free ports, and a step viewer of it.
class LevelDebugLinkTest : public StartupTests::LevelStartupTest {
protected:
    // The physics and machine servers listen on free ports, not on those a running game may hold.
    LevelDebugLinkTest() {
        Link().Ports["physics"] = 0;
        Link().Ports["machines"] = 0;
    }

    DebugLinkSettings& Link() { return Core::GameContext::Current().Part<DebugLinkSettings>(); }

    // The servers in the order they are opened and reported: the step driver's, the physics scene's, then
    // the machine scene's.
    const LevelDebugLink::Served& Served(std::size_t at) const {
        const LevelDebugLink* link = level->DebugLink();
        EXPECT_NE(link, nullptr);
        EXPECT_EQ(link->Servers().size(), 3u);
        EXPECT_EQ(link->Servers()[0].Name, "step");
        EXPECT_EQ(link->Servers()[1].Name, "physics");
        EXPECT_EQ(link->Servers()[2].Name, "machines");
        return link->Servers().at(at);
    }
    const LevelDebugLink::Served& StepServer() const { return Served(0); }
    const LevelDebugLink::Served& PhysicsServer() const { return Served(1); }
    const LevelDebugLink::Served& MachineServer() const { return Served(2); }

    // Viewer and level go on together, one tick of the level per frame of the viewer.
    template <class Done> bool Watch(Nodus::StepViewer& viewer, Done&& done) {
        return Eventually(std::forward<Done>(done), [&] {
            viewer.Update();
            level->Step()->Update();
        });
    }
};

// In debug mode the level's step server listens; a viewer holds the level through it, and the level's link,
// and the report of it, count the viewer and the held steps. The teardown closes the server.
TEST_F(LevelDebugLinkTest, APlayLevelInDebugModeServesAStepViewerUntilItsTeardown) {
    Settings().SetDebug(true);
    Link().Ports["step"] = 0;
    LoadLevel();
    level->ManualAwake();
    const LevelDebugLink::Served& server = StepServer();
    ASSERT_TRUE(server.Server->Listening());
    const std::uint16_t port = server.Server->Port();
    EXPECT_NE(port, 0);
    ASSERT_TRUE(PhysicsServer().Server->Listening());
    EXPECT_EQ(DebugLinkReport::ListeningLine(*level->DebugLink()),
              "debug link: listening on 127.0.0.1: step " + std::to_string(port) + ", physics " +
                  std::to_string(PhysicsServer().Server->Port()) + ", machines " +
                  std::to_string(MachineServer().Server->Port()));

    Nodus::StepViewer viewer("127.0.0.1", port);
    ASSERT_TRUE(Watch(viewer, [&] { return server.Server->ViewersSeen() == 1; }));
    viewer.SetWork(false);
    ASSERT_TRUE(Watch(viewer, [&] { return !level->Step()->Work() && !viewer.Work(); }));
    const std::int32_t frame = level->Step()->Frame();
    const float time = level->Step()->Time();
    for (int i = 0; i < 5; ++i) level->Step()->Update();
    EXPECT_EQ(level->Step()->Time(), time) << "held";
    const std::int32_t ticks = frame + 5;
    const auto held = static_cast<std::int32_t>(ticks - time / Nodus::Step::DeltaTime);
    EXPECT_GE(held, 5);
    EXPECT_EQ(DebugLinkReport::SeenLine(*level->DebugLink(), *level),
              "debug link: viewers seen: step 1, physics 0, machines 0; steps held " + std::to_string(held) +
                  " of " +
                  std::to_string(ticks));
    EXPECT_TRUE(LogTexts(Host::LogKind::Warning).empty());

    level->ManualDestroy();
    EXPECT_EQ(level->DebugLink(), nullptr);
    EXPECT_FALSE(LinkTests::RawPeer::Connect(port).has_value()) << "nothing listens after the teardown";
}

// In debug mode the level's physics server streams the level to a viewer: the snapshot holds every body of
// the level in creation order, and the working steps follow; the level's link counts the viewer.
TEST_F(LevelDebugLinkTest, APlayLevelInDebugModeStreamsItsPhysicsToAViewer) {
    Settings().SetDebug(true);
    Link().Ports["step"] = 0;
    LoadLevel();
    level->ManualAwake();
    const LevelDebugLink::Served& server = PhysicsServer();
    ASSERT_TRUE(server.Server->Listening()) << server.Server->Problem();
    int frames = 0;
    int connected = 0;
    // What the first frame, the snapshot, created.
    std::size_t created = 0;
    Nodus::Physics::PxViewer* watched = nullptr;
    Nodus::Physics::PxViewer viewer(
        "127.0.0.1", server.Server->Port(), [&](bool on) { connected += on ? 1 : 0; },
        [&] {
            if (frames++ == 0) created = watched->CreateBodiesList().size();
        });
    watched = &viewer;
    const auto pump = [&] {
        viewer.Update();
        level->Step()->Update();
    };
    ASSERT_TRUE(Eventually([&] { return frames >= 1; }, pump));
    EXPECT_EQ(connected, 1);
    const Nodus::Physics::PxScene& scene = *level->PxScene();
    ASSERT_GT(scene.Bodies().Count(), 0);
    EXPECT_EQ(viewer.BodiesList().size(), static_cast<std::size_t>(scene.Bodies().Count()));
    EXPECT_EQ(created, viewer.BodiesList().size()) << "the snapshot is one step";
    std::size_t at = 0;
    for (const auto* node = scene.Bodies().GetHead(); node != nullptr; node = node->Next, ++at) {
        ASSERT_LT(at, viewer.BodiesList().size());
        EXPECT_EQ(viewer.BodiesList()[at]->Index, node->Value->Id);
        // The level moves on meanwhile; a body's box and layer stay.
        const Nodus::Bounds2f& box = node->Value->LocalBounds();
        const Nodus::Bounds2f& copy = viewer.BodiesList()[at]->LocalBounds;
        EXPECT_TRUE(copy.MinX == box.MinX && copy.MinY == box.MinY && copy.MaxX == box.MaxX &&
                    copy.MaxY == box.MaxY);
        EXPECT_EQ(viewer.BodiesList()[at]->Layer, node->Value->Layer());
    }
    const int snapshot = frames;
    ASSERT_TRUE(Eventually([&] { return frames >= snapshot + 3; }, pump)) << "working steps follow";
    EXPECT_EQ(server.Server->ViewersSeen(), 1);
    EXPECT_NE(DebugLinkReport::SeenLine(*level->DebugLink(), *level)
                  .find("viewers seen: step 0, physics 1, machines 0;"),
              std::string::npos);
    level->ManualDestroy();
}

// Without debug mode nothing is made and nothing listens; a run's own switch turns it on and leaves the
// player's setting as it was.
TEST_F(LevelDebugLinkTest, OnlyDebugModeMakesTheLinkAndARunMayAskForItAlone) {
    const std::uint16_t port = LinkTests::FreePort();
    Link().Ports["step"] = port;
    LoadLevel();
    level->ManualAwake();
    EXPECT_EQ(level->DebugLink(), nullptr);
    EXPECT_FALSE(level->Step()->Debug());
    EXPECT_FALSE(LinkTests::RawPeer::Connect(port).has_value());
    EXPECT_TRUE(level->Step()->Observers().Empty()) << "no observer costs a step anything";
    EXPECT_TRUE(level->PxScene()->Observers().Empty());
    level->ManualDestroy();

    Link().DebugThisRun = true;
    LoadLevel();
    level->ManualAwake();
    EXPECT_TRUE(level->Step()->Debug());
    EXPECT_TRUE(StepServer().Server->Listening());
    EXPECT_EQ(StepServer().Server->Port(), port);
    EXPECT_FALSE(Settings().Debug());
}

// A port already taken leaves the level without its step server: the level comes up and debugs all the
// same, the failure is a warning, and the report says why.
TEST_F(LevelDebugLinkTest, AServerThatCannotOpenIsLoggedAndTheLevelRunsWithoutIt) {
    LinkTests::RawListener taken;
    Settings().SetDebug(true);
    Link().Ports["step"] = taken.Port();
    LoadLevel();
    level->ManualAwake();
    EXPECT_TRUE(level->IsAwake());
    EXPECT_TRUE(level->Step()->Debug());
    const LevelDebugLink::Served& server = StepServer();
    EXPECT_FALSE(server.Server->Listening());
    const std::string line =
        "debug link: step server not opened: cannot listen on 127.0.0.1:" + std::to_string(taken.Port()) +
        ": Address already in use";
    EXPECT_EQ(LevelDebugLink::NotOpenedLine(server), line);
    EXPECT_EQ(LogTexts(Host::LogKind::Warning), std::vector<std::string>{line});
    EXPECT_EQ(DebugLinkReport::ListeningLine(*level->DebugLink()),
              "debug link: listening on 127.0.0.1: physics " +
                  std::to_string(PhysicsServer().Server->Port()) + ", machines " +
                  std::to_string(MachineServer().Server->Port()));
    for (int i = 0; i < 3; ++i) level->Step()->Update();
    EXPECT_EQ(level->Step()->Frame(), 3);
}

// A level made again after its teardown listens on the same port at once, though the connections of the
// last one are still closing; a viewer of the old level finds the new one by itself.
TEST_F(LevelDebugLinkTest, AReloadedLevelRebindsAtOnceAndItsViewerComesBack) {
    const std::uint16_t port = LinkTests::FreePort();
    Settings().SetDebug(true);
    Link().Ports["step"] = port;
    LoadLevel();
    level->ManualAwake();
    Nodus::StepViewer viewer("127.0.0.1", port);
    ASSERT_TRUE(Watch(viewer, [&] { return viewer.Connection()->IsConnected(); }));
    const std::string first = viewer.Connection()->Name();
    level->ManualDestroy();

    LoadLevel();
    level->ManualAwake();
    ASSERT_TRUE(StepServer().Server->Listening()) << StepServer().Server->Problem();
    EXPECT_EQ(StepServer().Server->Port(), port);
    ASSERT_TRUE(Watch(viewer, [&] { return StepServer().Server->ViewersSeen() == 1; }));
    EXPECT_NE(viewer.Connection()->Name(), first) << "a fresh name for the new connection";
}

// Asked to, the link paces the host's frames on the real clock while its server listens, and stops when it
// goes.
TEST_F(LevelDebugLinkTest, PacingFollowsAListeningServer) {
    Settings().SetDebug(true);
    Link().Ports["step"] = 0;
    Link().PaceFrames = true;
    LoadLevel();
    level->ManualAwake();
    EXPECT_TRUE(engine.time().pacedOnRealClock());
    level->ManualDestroy();
    EXPECT_FALSE(engine.time().pacedOnRealClock());
}

} // namespace
} // namespace DebugLinkTests
