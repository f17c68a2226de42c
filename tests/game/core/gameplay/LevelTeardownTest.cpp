/*
 * Takes levels through ManualAwake and ManualDestroy and checks what the teardown leaves behind.
 * The fixture supplies the level and the music, interface and camera objects around it, and trace
 * objects note the calls they receive. TakeTrace hands over the notes so far and starts afresh, so
 * calling it between start-up and teardown leaves just the teardown's entries to compare. The
 * parametrised suite spoils one ingredient of the start-up per case and expects a fixed message,
 * no work from the updates and a teardown that undoes no more than was done.
 */
#include "support/StartupFixture.h"
#include "game/core/GameContext.h"
#include "game/core/debuglink/DebugLinkSettings.h"

#include "game/core/camera/CameraLevelPart.h"
#include "game/core/gameplay/LevelGI.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/time/Time.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/step/Step.h"

#include <functional>

namespace StartupTests {
namespace {

using Assets::Scripts::LevelObjects::Models::HeroMisc::HeroModel;

// No step runs between DestroyObject and ManualDestroy, so the request is still pending and the
// teardown itself has to raise OnObjectDestroy for it. Kept is disabled as well, but nobody asked
// for its destruction, so it must not be announced.
TEST_F(LevelStartupTest, TeardownRaisesOnObjectDestroyOnlyForQueuedObjectsAndUndoesTheStartUp) {
    LoadLevel();
    UsePlaylists();
    AddTrace("Kept");
    TraceModel& queued = AddTrace("Queued");
    AddListener("Script");
    level->ManualAwake();
    // The references are taken while the level still hands out its parts; after the teardown both
    // getters return null. A Host::Ref reads as null once the host has destroyed its object, which
    // the last two checks rely on.
    Host::Ref<Core::UI::UILevelPart> uiPart(level->UIPart());
    Host::Ref<Core::CameraLevelPart> cameraPart(level->CameraPart());
    HeroModel& hero = *level->Hero();
    TakeTrace();
    std::vector<Level::IModel*> announced;
    level->OnObjectDestroy.Add([&](Level::IModel* model) { announced.push_back(model); });
    level->DestroyObject(&queued);

    level->ManualDestroy();

    EXPECT_EQ(announced, std::vector<Level::IModel*>{&queued});
    EXPECT_EQ(TakeTrace(), (Strings{"Script:Disable", "Queued:Disable", "Kept:Disable"}));
    EXPECT_FALSE(level->IsAwake());
    EXPECT_TRUE(level->AllModels().empty());
    EXPECT_TRUE(music->AvailableClips().empty());
    EXPECT_TRUE(interface->Panels().empty());
    EXPECT_EQ(level->UIPart(), nullptr);
    EXPECT_EQ(level->CameraPart(), nullptr);
    // The part outlives ManualDestroy until the frame ends, yet it must already be cut off from
    // its controller and its parent. ASSERT stops the test here, because the next lines go through
    // the reference.
    ASSERT_NE(cameraPart.get(), nullptr) << "destroyed at the end of the frame";
    EXPECT_EQ(cameraPart->Controller, nullptr);
    EXPECT_EQ(cameraPart->transform().parent(), nullptr);
    EXPECT_EQ(uiPart->Controller, nullptr);
    EXPECT_TRUE(Exceptions().empty());

    // Raised by hand to show that the level no longer reacts to its hero: the time scale has to
    // stay at 1.
    hero.OnDestroyed.Raise(&hero);
    EXPECT_EQ(engine.time().timeScale(), 1.0f) << "the hero's end after the teardown is no death";
    // One frame lets the host finish the destruction, and only then do both references read null.
    RunFrames(1);
    EXPECT_EQ(uiPart.get(), nullptr);
    EXPECT_EQ(cameraPart.get(), nullptr);
}

TEST_F(LevelStartupTest, TeardownPassesOverObjectsTheHostDestroyedBehindTheLevelsBack) {
    LoadLevel();
    AddTrace("Kept");
    TraceModel& parent = AddTrace("Parent");
    // Child hangs below Parent's scene object and gets no destroy call of its own, so it covers an
    // object that vanishes along with its parent.
    AddTrace("Child", &parent.sceneObject());
    TraceModel& alone = AddTrace("Alone");
    level->ManualAwake();
    TakeTrace();
    // Neither goes through the level's queue: one destroyed directly, one with its parent.
    Host::Destroy(&alone.sceneObject());
    Host::Destroy(&parent.sceneObject());
    // Destruction takes effect at the end of the frame. Without this frame the teardown would
    // still meet the three objects instead of their absence.
    RunFrames(1);
    TakeTrace();

    level->ManualDestroy();

    EXPECT_EQ(TakeTrace(), Strings{"Kept:Disable"});
    EXPECT_TRUE(level->AllModels().empty());
    EXPECT_TRUE(Exceptions().empty());
}

// Puts the listener directly under the level's own transform, not under the root that holds the
// models. The reference lets a case set ThrowIn before the level wakes.
TraceListener& Listen(Level& level, const std::string& label) {
    auto* listener = Host::SceneObject::Create(label, &level.transform())->AddComponent<TraceListener>();
    listener->Label = label;
    return *listener;
}

// The level handed what the application offers, less what drop takes away.
std::function<void(Level&)> Without(void (*drop)(Core::Gameplay::LevelServices&)) {
    // The services are copied, changed by drop and handed back, so the application's own set stays
    // whole. It has to run before ManualAwake. Since drop is a plain function pointer, only
    // lambdas without captures can be passed.
    return [drop](Level& level) {
        Core::Gameplay::LevelServices services = level.Services();
        drop(services);
        level.SetServices(services);
    };
}

// How far each failure lets the start-up get: its teardown must undo only what was made, and the level must
// not be driven.
struct FailedStart {
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    std::function<void(Level&)> arrange;
    // Compared with the whole text of what(), not with a part of it.
    const char* message;
    // The trace the teardown leaves.
    Strings teardown;

    // GoogleTest finds this by argument lookup and prints the case's name in its messages instead
    // of the raw bytes of the struct.
    friend void PrintTo(const FailedStart& c, std::ostream* out) { *out << c.name; }
};

class FailedStartUp : public LevelStartupTest, public ::testing::WithParamInterface<FailedStart> {};

TEST_P(FailedStartUp, LeavesTheLevelUndrivenAndItsTeardownQuiet) {
    const FailedStart& c = GetParam();
    LoadLevel();
    TraceModel& ticker = AddTrace("Ticker");
    ticker.JoinFixed = true;
    // Runs after loading and before ManualAwake, so the damage is in place when the start-up gets
    // to it.
    c.arrange(*level);
    ClearLogs();

    try {
        level->ManualAwake();
        // Records a failure without leaving the test, so the checks below still run if the
        // start-up wrongly succeeds.
        ADD_FAILURE() << "ManualAwake succeeded";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
    TakeTrace();

    EXPECT_FALSE(level->IsAwake());
    level->ManagedFixedUpdate();
    level->ManagedUpdate();
    EXPECT_TRUE(TakeTrace().empty());
    const Nodus::Step* step = level->Step();
    // A start-up may fail before the level has a step at all, so null is accepted here. If there
    // is one, frame 0 proves that the ManagedFixedUpdate call above did not advance it.
    if (step != nullptr) {
        EXPECT_EQ(step->Frame(), 0);
    }

    level->ManualDestroy();

    // Ticker:Disable is expected for NoMusicController, NoGround and ScriptFails; the other cases
    // stop early enough that the teardown has nothing to disable.
    EXPECT_EQ(TakeTrace(), c.teardown);
    EXPECT_TRUE(Exceptions().empty());
    EXPECT_TRUE(level->AllModels().empty());
    EXPECT_TRUE(music->AvailableClips().empty());
    EXPECT_TRUE(interface->Panels().empty());
    // Holds for NoCameraController too: that case removes the controller from the level's
    // services, while the fixture's own controller remains and can be inspected.
    EXPECT_EQ(cameras->PartsRoot->childCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FailedStartUp,
    ::testing::Values(FailedStart{"SceneNotInTheCatalogue",
                                  [](Level& level) {
                                      Host::SceneManager& scenes = Host::Engine::Current().scenes();
                                      scenes.MoveObjectToScene(level.sceneObject(),
                                                               *scenes.CreateScene("Level99"));
                                  },
                                  "Scene not found: Level99.",
                                  {}},
                      FailedStart{"NoDefinitions",
                                  Without([](Core::Gameplay::LevelServices& s) { s.Definitions = nullptr; }),
                                  "Resource 'DefaultTemplatesLinker' not created.",
                                  {}},
                      FailedStart{"NoCameraController",
                                  Without([](Core::Gameplay::LevelServices& s) { s.Cameras = nullptr; }),
                                  "The application has no camera controller.",
                                  {}},
                      FailedStart{"NoInterfaceRoot",
                                  Without([](Core::Gameplay::LevelServices& s) { s.Interface = nullptr; }),
                                  "The application has no interface root.",
                                  {}},
                      FailedStart{"NoMusicController",
                                  Without([](Core::Gameplay::LevelServices& s) { s.Music = nullptr; }),
                                  "The application has no music controller.",
                                  {"Ticker:Disable"}},
                      FailedStart{"NoCameraTemplate",
                                  [](Level& level) { level.CameraTemplate = nullptr; },
                                  "Value cannot be null. (Parameter 'CameraTemplate')",
                                  {}},
                      FailedStart{
                          "LightingWithoutColours",
                          [](Level& level) {
                              Core::DefaultTemplatesLinker::Instance().MiscColorsSettings = nullptr;
                              level.sceneObject().AddComponent<Core::Gameplay::LevelGI>();
                          },
                          "The colour settings are not set.",
                          {}},
                      FailedStart{"NoGround",
                                  [](Level& level) { level.Ground = nullptr; },
                                  "Object reference not set to an instance of an object.",
                                  {"Ticker:Disable"}},
                      FailedStart{"ScriptFails",
                                  [](Level& level) {
                                      // The listeners are told in this order. Told is enabled,
                                      // Failing throws, and Untold is never reached, so the
                                      // teardown disables Told alone of the three, and then
                                      // Ticker.
                                      Listen(level, "Told");
                                      Listen(level, "Failing").ThrowIn = "Enable";
                                      Listen(level, "Untold");
                                  },
                                  "Failing failed in Enable",
                                  {"Told:Disable", "Ticker:Disable"}}),
    [](const ::testing::TestParamInfo<FailedStart>& info) { return std::string(info.param.name); });

// Step, PxScene and SmScene can still be asked after ManualDestroy, unlike the UI and camera
// parts, so the same three switches are read once on and once off.
TEST_F(LevelStartupTest, TheDebugSwitchesFollowThePlayersSettingUntilTheTeardown) {
    Settings().SetDebug(true);
    // The servers listen on free ports, not on those a running game may hold.
    Core::GameContext::Current().Part<Core::DebugLink::DebugLinkSettings>().Ports["step"] = 0;
    Core::GameContext::Current().Part<Core::DebugLink::DebugLinkSettings>().Ports["physics"] = 0;
    Core::GameContext::Current().Part<Core::DebugLink::DebugLinkSettings>().Ports["machines"] = 0;
    LoadLevel();

    level->ManualAwake();

    EXPECT_TRUE(level->Step()->Debug());
    EXPECT_TRUE(level->PxScene()->Debug());
    EXPECT_TRUE(level->SmScene()->Debug());
    level->ManualDestroy();
    EXPECT_FALSE(level->Step()->Debug());
    EXPECT_FALSE(level->PxScene()->Debug());
    EXPECT_FALSE(level->SmScene()->Debug());
}

// Settings are the one service here whose absence does not stop the start-up: the exception is
// logged once instead of leaving ManualAwake, as it does for the services dropped in the cases
// above.
TEST_F(LevelStartupTest, AMissingSettingsStoreIsLoggedAndTheLevelStillComesUp) {
    LoadLevel();
    Core::Gameplay::LevelServices services = application->LevelServices();
    services.Settings = nullptr;
    level->SetServices(services);

    level->ManualAwake();

    EXPECT_TRUE(level->IsAwake());
    EXPECT_EQ(Exceptions(), Strings{"Object reference not set to an instance of an object."});
}

} // namespace
} // namespace StartupTests
