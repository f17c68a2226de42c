/*
 * Drives level loading through a started application and checks what shows outside: scenes,
 * panels, darkness, log messages and the counters of the levels. The fixture writes small JSON
 * scenes, enters them in the catalogue under fixed ids and starts the application; a test then
 * requests a load and runs frames until its task completes. Failed wake-ups, unknown ids, refused
 * requests and timeouts take the same path. The last suite does without that set-up and tests the
 * application's wait helpers on an engine with just a controller added.
 */
#include "support/ShellFixture.h"
#include "game/core/GameContext.h"

#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/gameplay/LevelServices.h"
#include "game/core/input/InputProvider.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIDarknessEffect.h"
#include "game/core/ui/UIErrorPanel.h"
#include "game/core/ui/UILoadingLevelPanel.h"
#include "game/core/ui/UIProgressBar.h"
#include "host/platform/Application.h"
#include "host/render/Cubemap.h"
#include "nodus/base/GuidEx.h"

#include <vector>

namespace ShellTests {
namespace {

using Nodus::GuidEx;

const GuidEx CountingId("000000000000000000000000000000c1");
const GuidEx OtherCountingId("000000000000000000000000000000c2");
const GuidEx ThrowingId("000000000000000000000000000000c3");
const GuidEx SlowId("000000000000000000000000000000c4");
const GuidEx SlowBrokenId("000000000000000000000000000000c5");
const GuidEx ProbedId("000000000000000000000000000000c6");
// Never entered in the catalogue, so a request for it can't be resolved to a level.
const GuidEx UnknownId("0000000000000000000000000000dead");

// Notes, when it starts, what the level of its scene had been handed by then.
class ServicesProbe : public Host::SceneComponent {
public:
    bool Started = false;
    // False is also what the test hopes to find, so it means something only when Started is true.
    bool LevelAwakeAtStart = false;
    // A copy, so it keeps what the level had at that moment even if its services change later.
    Core::Gameplay::LevelServices AtStart;

    // Registers the type under the name that scene JSON uses for it. This has to happen before the
    // Probed scene is loaded.
    static void Declare(Host::ClassTable& table) { table.Class<ServicesProbe>("ServicesProbe"); }

protected:
    void Start() override {
        Started = true;
        // Searches the probe's own scene, so it finds the level being loaded whether or not the
        // application already counts it as active. With no level there, the two fields keep their
        // defaults.
        if (const auto* level = sceneObject().scene()->FindComponent<Core::Gameplay::BaseLevel>()) {
            LevelAwakeAtStart = level->IsAwake();
            AtStart = level->Services();
        }
    }
};

// Builds a scene with one object whose CountingLevel gets the flag as a JSON literal. The closing
// brackets end, in order, the fields, the component, the component list, the object, the object
// list and the root.
std::string LevelScene(bool failAwake) {
    return std::string(
               R"({"objects": [{"name": "Level", "components": [{"type": "CountingLevel", "fields": {"FailAwake": )") +
           (failAwake ? "true" : "false") + "}}]}]}";
}

// A scene of that many empty objects, built one per frame; a broken one fails once they are all built.
std::string SlowScene(int objects, bool broken) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < objects; ++i) list.push_back({{"name", "Filler" + std::to_string(i)}});
    // The bad object goes last, so the fillers are built before it. Its FailAwake, a plain true or
    // false in the other scenes, is a reference to an object called Nowhere, which this scene
    // doesn't contain.
    if (broken)
        list.push_back(
            {{"name", "Broken"},
             {"components",
              {{{"type", "CountingLevel"}, {"fields", {{"FailAwake", {{"object", "Nowhere"}}}}}}}}});
    return nlohmann::json{{"objects", list}}.dump();
}

// A started application on an empty first scene, with levels of the test's own in the catalogue.
class LevelLoadTest : public ShellTest {
protected:
    LevelLoadTest() {
        Write("scenes/Counting.json", LevelScene(false));
        Write("scenes/OtherCounting.json", LevelScene(false));
        Write("scenes/Throwing.json", LevelScene(true));
        // The two sizes lie on either side of the 60 s limit that the timeout tests reach with one
        // object per 1 s frame: 70 objects overrun it while loading, whereas 50 fillers and the
        // broken object stay below it.
        Write("scenes/Slow.json", SlowScene(70, false));
        Write("scenes/SlowBroken.json", SlowScene(50, true));
        Write("scenes/Probed.json",
              R"({"objects": [{"name": "Level", "components": [{"type": "CountingLevel"}]},
                              {"name": "Probe", "components": [{"type": "ServicesProbe"}]}]})");
        AddLevel("Counting", CountingId.ToString());
        AddLevel("OtherCounting", OtherCountingId.ToString());
        AddLevel("Throwing", ThrowingId.ToString());
        AddLevel("Slow", SlowId.ToString());
        AddLevel("SlowBroken", SlowBrokenId.ToString());
        AddLevel("Probed", ProbedId.ToString());
        application = &StartApplication();
        ServicesProbe::Declare(engine->classes());
        interface = application->UIController();
        darkness = interface->DarknessEffect;
        loadingPanel = interface->CommonPart->LoadingLevelPanel;
        errorPanel = interface->CommonPart->ErrorPanel;
        Core::GameContext::Current().Console().Reset();
    }

    // Null both when no level is active and when the active one is of another type.
    CountingLevel* ActiveCounting() const { return dynamic_cast<CountingLevel*>(application->ActiveLevel()); }
    bool Idle() const { return !application->InLoadingLevelState(); }
    // The result says that the task ended, not that a level woke: LevelDrive expects true for
    // ThrowingId as well, so wake-ups have to be checked separately.
    bool Load(const GuidEx& id) {
        Host::Task<void> load = application->LoadLevel(id);
        return Finish(load);
    }
    std::string ActiveSceneName() { return engine->scenes().activeScene()->name(); }

    // Plain pointers into the started application, set once by the constructor and not freed here.
    // The interface is moved out of a scene before that scene is unloaded, which is why these can
    // be used across several loads.
    ApplicationController* application = nullptr;
    Core::UI::UIController* interface = nullptr;
    Core::UI::UIDarknessEffect* darkness = nullptr;
    Core::UI::UILoadingLevelPanel* loadingPanel = nullptr;
    Core::UI::UIErrorPanel* errorPanel = nullptr;
};

TEST_F(LevelLoadTest, SwitchesScenesUnderTheFadeThroughAnEmptyTransitionScene) {
    Host::Scene* departure = engine->scenes().activeScene();
    // The fade is timed from here on the clamped clock. Going from 0 to 1 at 2 units per second
    // takes 0.5 s, and the check below asks for slightly less to allow for rounding.
    const float requested = application->ClampedUnscaledTime();
    Host::Task<void> load = application->LoadLevel(CountingId);
    EXPECT_TRUE(application->InLoadingLevelState());

    // Stops the load half-way, so that the following checks see the state between the two scenes.
    ASSERT_TRUE(RunUntil([&] { return ActiveSceneName() == ApplicationController::TransitionSceneName; }));
    // Darkened at 2 units per second from full light first.
    EXPECT_GT(application->ClampedUnscaledTime() - requested, 0.49f);
    const Host::Scene* transition = engine->scenes().activeScene();
    EXPECT_EQ(transition->rootCount(), 0u);
    EXPECT_EQ(interface->Top(), loadingPanel);
    EXPECT_TRUE(loadingPanel->IsBarAnimating());
    // The darkness is lifted again by now, since it would otherwise cover the loading panel.
    EXPECT_EQ(darkness->Darkness(), 0.0f);
    EXPECT_EQ(application->ActiveLevel(), nullptr);
    // The transition scene is empty and has no lighting of its own to offer, so the reflection and
    // the flat ambient colour must come from the loading panel.
    const Host::RenderSettings& lighting = Host::RenderSettings::Current();
    EXPECT_EQ(lighting.defaultReflectionMode, Host::DefaultReflectionMode::Custom);
    ASSERT_NE(loadingPanel->Reflection, nullptr);
    EXPECT_EQ(lighting.customReflection.get(), loadingPanel->Reflection);
    EXPECT_EQ(lighting.ambientMode, Host::AmbientMode::Flat);
    EXPECT_EQ(lighting.ambientLight, loadingPanel->AmbientLight);
    // Whatever has to outlive the switch is parked in the persistent scene meanwhile. An object
    // still in the departure scene would be unloaded with it.
    for (const Host::SceneObject* object :
         {&application->InputProvider()->sceneObject(), &interface->sceneObject(),
          &application->CameraController()->sceneObject(), application->InterfaceEvents(),
          &application->BackgroundSoundController()->sceneObject()})
        EXPECT_EQ(object->scene(), &engine->scenes().persistentScene()) << object->name();

    ASSERT_TRUE(Finish(load));
    EXPECT_TRUE(Idle());
    CountingLevel* level = ActiveCounting();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->IsAwake());
    Host::Scene* destination = level->sceneObject().scene();
    EXPECT_EQ(destination->name(), "Counting");
    EXPECT_FALSE(departure->IsValid());
    EXPECT_EQ(engine->scenes().GetSceneByName(ApplicationController::TransitionSceneName), nullptr);
    // The same five objects must have moved on into the new scene, with none left behind in the
    // persistent one.
    for (const Host::SceneObject* object :
         {&application->InputProvider()->sceneObject(), &interface->sceneObject(),
          &application->CameraController()->sceneObject(), application->InterfaceEvents(),
          &application->BackgroundSoundController()->sceneObject()})
        EXPECT_EQ(object->scene(), destination) << object->name();
    EXPECT_TRUE(interface->Panels().empty());
    EXPECT_FALSE(loadingPanel->IsBarAnimating());
    // Fading in: it went fully dark at once after the switch and comes back to light.
    EXPECT_GT(darkness->Darkness(), 0.0f);
    EXPECT_TRUE(RunUntil([&] { return darkness->Darkness() == 0.0f; }, 120));
    EXPECT_EQ(ExceptionsText(), "");
}

// Each load that wakes its level tells it, once it is the active level and before its first step; a level
// that fails to wake is not told.
TEST_F(LevelLoadTest, EachLevelWokenIsToldBeforeItsFirstStep) {
    // Holds what the handler saw during the event. Level is only compared as an address
    // afterwards, never followed, because later loads have replaced the levels by the time the
    // checks run.
    struct Told {
        CountingLevel* Level = nullptr;
        bool Active = false;
        int Awakes = 0;
        int FixedUpdates = 0;
    };
    std::vector<Told> told;
    const Nodus::Subscription awake =
        application->OnLevelAwake.Subscribe([&](Core::Gameplay::BaseLevel& level) {
            // A level of another type gives null here, and the -1 then stored for its fixed
            // updates fails the check for 0 instead of passing by chance.
            auto* counting = dynamic_cast<CountingLevel*>(&level);
            told.push_back({counting, application->ActiveLevel() == &level,
                            counting != nullptr ? counting->Awakes : 0,
                            counting != nullptr ? counting->FixedUpdates : -1});
        });
    ASSERT_TRUE(Load(CountingId));
    CountingLevel* first = ActiveCounting();
    ASSERT_TRUE(Load(OtherCountingId));
    CountingLevel* second = ActiveCounting();
    // The outcome is left unchecked because only the event matters: announcing this level would
    // add a third entry to the list.
    Load(ThrowingId);

    // Asserted, because the lines below index the list and must not run on a shorter one.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].Level, first);
    EXPECT_EQ(told[1].Level, second);
    for (const Told& each : told) {
        EXPECT_TRUE(each.Active);
        EXPECT_EQ(each.Awakes, 1);
        EXPECT_EQ(each.FixedUpdates, 0);
    }
}

// The objects of the level's scene start before the level wakes, and already find what it was handed.
TEST_F(LevelLoadTest, TheLevelIsHandedTheApplicationsPartsBeforeItsSceneStarts) {
    ASSERT_TRUE(Load(ProbedId));
    ASSERT_NE(ActiveCounting(), nullptr);

    const auto* probe = ActiveCounting()->sceneObject().scene()->FindComponent<ServicesProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->Started);
    EXPECT_FALSE(probe->LevelAwakeAtStart);
    // The copy taken at the probe's start and the services held now must both match, so waking may
    // neither fill in a missing part nor swap one.
    for (const Core::Gameplay::LevelServices* services : {&probe->AtStart, &ActiveCounting()->Services()}) {
        EXPECT_EQ(services->Definitions, &Core::DefaultTemplatesLinker::Instance());
        EXPECT_EQ(services->Cameras.get(), application->CameraController());
        EXPECT_EQ(services->Interface.get(), interface);
        EXPECT_EQ(services->Music.get(), application->BackgroundSoundController());
        EXPECT_EQ(services->Settings, application->UserSettingsInfo());
        ASSERT_TRUE(services->SetPauseState);
    }
    // The callback has to reach the engine's clock: true stops scaled time and false brings it
    // back to full speed.
    ActiveCounting()->Services().SetPauseState(true);
    EXPECT_EQ(engine->time().timeScale(), 0.0f);
    ActiveCounting()->Services().SetPauseState(false);
    EXPECT_EQ(engine->time().timeScale(), 1.0f);
}

TEST_F(LevelLoadTest, AScreenAlreadyDarkIsNotDarkenedAgain) {
    darkness->PlungeIntoDarkness(false);
    Host::Task<void> load = application->LoadLevel(CountingId);
    // One frame is enough because there is no half-second fade to wait for.
    engine->loop().RunFrame();
    EXPECT_EQ(ActiveSceneName(), ApplicationController::TransitionSceneName);
    ASSERT_TRUE(Finish(load));
    EXPECT_NE(ActiveCounting(), nullptr);
}

TEST_F(LevelLoadTest, ARequestDuringALoadIsRefusedAndTheLoadGoesOn) {
    Host::Task<void> load = application->LoadLevel(CountingId);
    // No frame has run since the first request, so the loading state it set inside its own call
    // must be enough to turn this one away.
    Host::Task<void> refused = application->LoadLevel(OtherCountingId);
    EXPECT_TRUE(refused.IsCompleted());
    EXPECT_EQ(Messages(Host::LogKind::Error),
              std::vector<std::string>{"Can't load level '" + OtherCountingId.ToString() +
                                       "', because application already in loading level state."});
    ASSERT_TRUE(Finish(load));
    ASSERT_NE(ActiveCounting(), nullptr);
    EXPECT_EQ(ActiveCounting()->SceneName(), "Counting");
}

TEST_F(LevelLoadTest, AnIdOutsideTheCatalogueLeavesTheLevelRunningAndTheNextRequestIsTaken) {
    ASSERT_TRUE(Load(CountingId));
    CountingLevel* level = ActiveCounting();

    // The lookup fails within the call itself: the task comes back completed and the loading state
    // is already left, so the running level isn't touched.
    Host::Task<void> unknown = application->LoadLevel(UnknownId);
    EXPECT_TRUE(unknown.IsCompleted());
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Messages(Host::LogKind::Error),
              std::vector<std::string>{"Level with id '" + UnknownId.ToString() + "' not found in defines."});
    // A few frames would bring out a load that had been started in spite of the error.
    engine->loop().RunFrames(3);
    EXPECT_EQ(ActiveCounting(), level);
    EXPECT_TRUE(level->IsAwake());

    Host::Task<void> next = application->LoadLevel(OtherCountingId);
    // Torn down before its scene goes.
    ASSERT_TRUE(RunUntil([&] { return ActiveSceneName() == ApplicationController::TransitionSceneName; }));
    // The old level can be read here because the frames stopped as soon as the transition scene
    // became active. Its pointer must not be used once the load has finished, as its scene is
    // unloaded by then.
    EXPECT_EQ(level->Destroys, 1);
    EXPECT_FALSE(level->IsAwake());
    ASSERT_TRUE(Finish(next));
    ASSERT_NE(ActiveCounting(), nullptr);
    EXPECT_EQ(ActiveCounting()->SceneName(), "OtherCounting");
}

TEST_F(LevelLoadTest, WithoutTheDefinitionsALoadIsLoggedAndTheLoadingStateLeft) {
    // Takes the definitions away after start-up, so it is the load that runs into their absence.
    Core::DefinitionTypes::ResetInstances();
    Host::Task<void> load = application->LoadLevel(CountingId);
    // The exception is logged and ends the task. The loading state must be left on this path too,
    // or each later request would be refused.
    EXPECT_TRUE(RunUntil([&] { return load.IsCompleted(); }));
    EXPECT_FALSE(application->InLoadingLevelState());
    EXPECT_EQ(Messages(Host::LogKind::Exception),
              std::vector<std::string>{"Resource 'DefaultTemplatesLinker' not created."});
}

TEST_F(LevelLoadTest, APausedGameStillLoadsAndTheNewLevelRunsAtFullSpeed) {
    // Pausing sets the time scale to 0, so a load that waited on scaled time would never end. The
    // pause must also not carry over to the new level.
    application->SetPauseState(true);
    ASSERT_TRUE(Load(CountingId));
    EXPECT_EQ(engine->time().timeScale(), 1.0f);
    CountingLevel* level = ActiveCounting();
    ASSERT_NE(level, nullptr);
    // Fixed ticks come only while scaled time advances, so a rising count shows that the new level
    // really runs.
    const int ticks = level->FixedUpdates;
    engine->loop().RunFrames(4);
    EXPECT_GT(level->FixedUpdates, ticks);
}

// An empty error means that the error panel must not be on top; otherwise it is the exact text
// expected on that panel.
struct DriveCase {
    const char* name;
    GuidEx level;
    bool awake;
    std::string error;
    // GoogleTest finds this function by argument-dependent lookup and prints the name in place of
    // the struct's raw bytes.
    friend void PrintTo(const DriveCase& c, std::ostream* out) { *out << c.name; }
};

// The parameter interface is mixed in separately because the fixture already brings the GoogleTest
// base class, which TestWithParam would add a second time.
class LevelDrive : public LevelLoadTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(LevelDrive, OnlyAnAwakeLevelIsDrivenPerFrameAndPerTick) {
    const DriveCase& c = GetParam();
    ASSERT_TRUE(Load(c.level));
    // A level that failed to wake still becomes the active one, so it can be inspected here, but
    // its counters have to stand still.
    CountingLevel* level = ActiveCounting();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->IsAwake(), c.awake);
    EXPECT_EQ(errorPanel->Message(), c.error);
    EXPECT_EQ(interface->Top() == errorPanel, !c.error.empty());
    EXPECT_EQ(ExceptionsText(), "");

    // Counting starts from these values because the level may already have been driven in the last
    // frames of the load.
    const int updates = level->Updates;
    const int ticks = level->FixedUpdates;
    // Four frames of 1/32 s: two fixed ticks each.
    for (int i = 0; i < 4; ++i) engine->loop().RunFrame(1.0f / 32.0f);
    EXPECT_EQ(level->Updates - updates, c.awake ? 4 : 0);
    EXPECT_EQ(level->FixedUpdates - ticks, c.awake ? 8 : 0);
    // A pause stops the ticks but not the frames: updates go on from 4 to 8, while the fixed
    // updates stay at the 8 reached before.
    application->SetPauseState(true);
    for (int i = 0; i < 4; ++i) engine->loop().RunFrame(1.0f / 32.0f);
    EXPECT_EQ(level->Updates - updates, c.awake ? 8 : 0);
    EXPECT_EQ(level->FixedUpdates - ticks, c.awake ? 8 : 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelDrive,
                         ::testing::Values(DriveCase{"Awake", CountingId, true, ""},
                                           DriveCase{"WakeUpFailed", ThrowingId, false,
                                                     "the level cannot wake"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Names the point at which the test loop uses a 16 s frame, which is 1 s more than an unload is
// allowed. None keeps the frames at the case's own length.
enum class LongFrameAt { None, DepartureUnload, TransitionUnload };

struct TimeoutCase {
    const char* name;
    GuidEx level;
    // Frames of this many seconds once the load has started; a long frame of 16 s at the given point.
    float frame;
    LongFrameAt longFrame;
    std::string message;
    friend void PrintTo(const TimeoutCase& c, std::ostream* out) { *out << c.name; }
};

class LoadTimeout : public LevelLoadTest, public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(LoadTimeout, ShowsItsMessageOnTheErrorPanelAndTakesTheNextRequest) {
    const TimeoutCase& c = GetParam();
    // A frame counts for no more than this maximum, so it has to exceed 16 s or the long frame
    // would be cut short and no unload would time out.
    engine->time().SetMaximumDeltaTime(20.0f);
    // Ties the loading time of the slow scenes to their number of objects.
    engine->scenes().SetObjectsPerFrame(1);

    Host::Task<void> load = application->LoadLevel(c.level);
    float lastProgress = 0.0f;
    // In both times a negative value means that the moment hasn't come yet, so each is recorded
    // just once.
    float destinationFailedAt = -1.0f;
    float loadStartedAt = -1.0f;
    // The bound makes a load that never ends fail the assertion after the loop instead of hanging
    // the test.
    for (int frame = 0; frame < 2000 && !load.IsCompleted(); ++frame) {
        float length = c.frame;
        const bool inTransition = ActiveSceneName() == ApplicationController::TransitionSceneName;
        // For SlowBroken this looks for Counting and finds nothing, which is harmless because that
        // case has no long frame.
        const Host::Scene* destination =
            engine->scenes().GetSceneByName(c.level == SlowId ? "Slow" : "Counting");
        // Holds only in the first pass that finds the transition scene active, since loadStartedAt
        // is set further down. Setting it before this test would mean that the long frame never
        // came.
        if (c.longFrame == LongFrameAt::DepartureUnload && inTransition && loadStartedAt < 0.0f)
            length = 16.0f;
        // The destination is loaded but the task still runs, so the time of this frame falls on
        // the unloading of the transition scene.
        if (c.longFrame == LongFrameAt::TransitionUnload && destination != nullptr && destination->isLoaded())
            length = 16.0f;
        if (inTransition && loadStartedAt < 0.0f) loadStartedAt = application->ClampedUnscaledTime();
        engine->loop().RunFrame(length);
        // Keeps the highest value seen, so a bar that is reset when the load fails doesn't hide
        // how far it got.
        lastProgress = std::max(lastProgress, loadingPanel->LoadingBar->Progress());
        if (destinationFailedAt < 0.0f && LoggedStartingWith("Scene 'SlowBroken' failed to load"))
            destinationFailedAt = application->ClampedUnscaledTime() - loadStartedAt;
    }
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_EQ(errorPanel->Message(), c.message);
    EXPECT_EQ(interface->Top(), errorPanel);
    EXPECT_TRUE(Idle());
    // The panel is the failure's only report.
    EXPECT_EQ(ExceptionsText(), "");
    if (c.level == SlowId) {
        EXPECT_GT(lastProgress, 0.5f);
    }
    // Neither the load nor the validation alone took the 60 s.
    if (c.level == SlowBrokenId) {
        // A positive time proves that the failure was logged at all. Below 55 s, over 5 s of the
        // limit were left for validation, so the timeout must come from one limit shared by both
        // steps.
        EXPECT_GT(destinationFailedAt, 0.0f);
        EXPECT_LT(destinationFailedAt, 55.0f);
    }

    // Normal frame times return before the next load, which then has to succeed from whatever
    // state the failed one left: no stuck loading flag and no leftover transition scene.
    engine->time().SetMaximumDeltaTime(Host::Time::DefaultMaximumDeltaTime);
    ASSERT_TRUE(Load(OtherCountingId));
    ASSERT_NE(ActiveCounting(), nullptr);
    EXPECT_TRUE(ActiveCounting()->IsAwake());
    EXPECT_EQ(ActiveCounting()->SceneName(), "OtherCounting");
    EXPECT_EQ(engine->scenes().GetSceneByName(ApplicationController::TransitionSceneName), nullptr);
}

// The 15 s limits are passed by a 16 s frame at a chosen point among short ones, while the 60 s
// limits are reached gradually with frames of 1 s.
INSTANTIATE_TEST_SUITE_P(
    Timeouts, LoadTimeout,
    ::testing::Values(TimeoutCase{"DepartureUnload", CountingId, 1.0f / 60.0f, LongFrameAt::DepartureUnload,
                                  "Unloading departure scene operation longer then 15s timeout."},
                      TimeoutCase{"DestinationLoad", SlowId, 1.0f, LongFrameAt::None,
                                  "Loading destination scene operation longer then 60s timeout."},
                      TimeoutCase{"LoadAndValidationTogether", SlowBrokenId, 1.0f, LongFrameAt::None,
                                  "Validating destination scene operation longer then 60s timeout."},
                      TimeoutCase{"TransitionUnload", CountingId, 1.0f / 60.0f, LongFrameAt::TransitionUnload,
                                  "Unloading transition scene operation longer then 15s timeout."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLoadTest, QuitDarkensTakesTheLevelDownAndAsksTheHostToQuit) {
    ASSERT_TRUE(Load(CountingId));
    CountingLevel* level = ActiveCounting();
    EXPECT_FALSE(ApplicationController::IsQuiting());

    // No frame is run after this call, so everything checked below must have happened inside it,
    // the full darkness included, which is set without a fade.
    application->Quit();
    EXPECT_TRUE(ApplicationController::IsQuiting());
    EXPECT_EQ(darkness->Darkness(), 1.0f);
    EXPECT_EQ(level->Destroys, 1);
    // Taken down once the application counts as quitting, so its routines see it.
    EXPECT_TRUE(level->QuitingWhenDestroyed);
    EXPECT_FALSE(level->IsAwake());
    EXPECT_EQ(application->ActiveLevel(), nullptr);
    EXPECT_TRUE(engine->application().isQuitting());
}

struct WaitCase {
    const char* name;
    bool paused;
    float frame;
    float maximum;
    float seconds;
    // Frames run until each wait has ended; -1: still waiting after 20 frames.
    int unscaledFrames;
    // In both counts 0 means that the wait was over before a frame ran, as it is for zero or
    // negative seconds.
    int delayFrames;
    friend void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }
};

class SharedWaits : public ShellTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(SharedWaits, UnscaledWaitsCountClampedFrameTimeAndDelaysCountScaledTime) {
    const WaitCase& c = GetParam();
    MakeEngine();
    engine->time().SetMaximumDeltaTime(c.maximum);
    ApplicationController* application =
        Host::SceneObject::Create("ApplicationController")->AddComponent<ApplicationController>();
    ASSERT_EQ(ApplicationController::Instance(), application);
    EXPECT_EQ(ApplicationController::ClampedUnscaledDeltaTime(), 0.0f);
    application->SetPauseState(c.paused);
    // Gives the waits a frame time to begin with. In the 0.25 s cases the sum is 0.1 at the start,
    // 0.2 after one more frame and 0.3 after the second, so the third frame ends the wait.
    engine->loop().RunFrame(c.frame);
    // With a maximum of 0.1 a frame of 1 s counts as 0.1 s; a frame of 0.1 s is below the maximum
    // of 1/3 and counts in full.
    const float clamped = std::min(c.frame, c.maximum);
    EXPECT_EQ(ApplicationController::ClampedUnscaledDeltaTime(), clamped);

    Host::Task<void> unscaled = ApplicationController::WaitForSecondsUnscaledAsync(c.seconds);
    // The routine form of the same wait, which must end in the same frame as the task form.
    const Host::RoutineHandle routine =
        application->StartRoutine(ApplicationController::WaitForSecondsUnscaled(c.seconds));
    // Runs on scaled time, so a pause holds it up for good unless there is nothing to wait for:
    // the Zero case is paused and still ends at once.
    Host::Task<void> delay = ApplicationController::DelayAsync(c.seconds);
    int unscaledEnded = unscaled.IsCompleted() ? 0 : -1;
    int routineEnded = application->IsRoutineRunning(routine) ? -1 : 0;
    int delayEnded = delay.IsCompleted() ? 0 : -1;
    for (int frame = 1; frame <= 20; ++frame) {
        engine->loop().RunFrame(c.frame);
        if (unscaledEnded < 0 && unscaled.IsCompleted()) unscaledEnded = frame;
        if (routineEnded < 0 && !application->IsRoutineRunning(routine)) routineEnded = frame;
        if (delayEnded < 0 && delay.IsCompleted()) delayEnded = frame;
    }
    EXPECT_EQ(unscaledEnded, c.unscaledFrames);
    EXPECT_EQ(routineEnded, c.unscaledFrames);
    EXPECT_EQ(delayEnded, c.delayFrames);
    // One frame before the waits and 20 in the loop make 21, so the clock reads about 2.1 s in
    // every case, paused or not. The comparison allows for the rounding that builds up in the sum.
    EXPECT_FLOAT_EQ(application->ClampedUnscaledTime(), 21.0f * clamped);
}

INSTANTIATE_TEST_SUITE_P(Waits, SharedWaits,
                         // The sum passes 0.25 s in the second frame (the first frame time counted is the one
                         // before the wait starts), so the waits end in the third.
                         ::testing::Values(WaitCase{"Running", false, 0.1f, 1.0f / 3.0f, 0.25f, 3, 3},
                                           WaitCase{"Paused", true, 0.1f, 1.0f / 3.0f, 0.25f, 3, -1},
                                           // A 1 s frame counts as the 0.1 s maximum.
                                           WaitCase{"LongFrames", false, 1.0f, 0.1f, 0.25f, 3, 3},
                                           WaitCase{"LongFramesPaused", true, 1.0f, 0.1f, 0.25f, 3, -1},
                                           WaitCase{"Zero", true, 0.1f, 1.0f / 3.0f, 0.0f, 0, 0},
                                           WaitCase{"Negative", false, 0.1f, 1.0f / 3.0f, -1.0f, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ShellTests
