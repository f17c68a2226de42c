/*
 * Starts the application through the logo scene or by a direct call and checks the order, timing
 * and failures of start-up, then the settings and text constants that depend on it. For the order,
 * a predicate that runs once a frame notes when each part first appears, and the tests compare
 * these frame numbers. Changes to project files, engine options and the service platform are made
 * before the engine or application that reads them is started. Parameterized tests cover failed
 * starts, platforms and screen scales.
 */
#include "support/ShellFixture.h"

#include "game/core/CMDefines.h"
#include "game/core/CMDefinesProgress.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/RepairDefines.h"
#include "game/core/input/InputProvider.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextConstantsManager.h"
#include "game/core/shell/LogoApplicationControllerStarter.h"
#include "game/core/storage/BaseStorage.h"
#include "game/core/storage/UserLevelsInfo.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/ui/UIController.h"
#include "game/effects/SoundVolumeManager.h"
#include "host/animation/Animation.h"
#include "host/platform/Application.h"
#include "host/platform/Screen.h"
#include "host/services/IServicePlatform.h"
#include "host/services/OfflineGameServices.h"
#include "host/services/OfflineServicePlatform.h"

#include <map>

namespace ShellTests {
namespace {

namespace Storage = Core::Storage;
namespace Progress = Core::CMDefines::Progress;

// The offline services, with a dependency check that answers only once the test lets it.
class GatedPlatform final : public Host::IServicePlatform {
public:
    // The waiting coroutine looks at this each time it resumes, so setting it to true takes effect
    // on a later frame and not at once.
    bool Open = false;

    // Stays pending for as long as Open is false and gives up the rest of the frame at each turn.
    // The coroutine reads the member through this object, which must therefore live until the
    // check has ended.
    Host::Task<Host::DependencyStatus> CheckAndFixDependenciesAsync() override {
        while (!Open) co_await Host::Task<>::Yield();
        co_return Host::DependencyStatus::Available;
    }
    // Only the dependency check differs from the offline platform. Analytics and remote
    // configuration are passed on, so the rest of start-up works as usual.
    Host::IAnalyticsService& Analytics() override {
        return Host::OnlineServices::OfflinePlatform().Analytics();
    }
    Host::IRemoteConfigService& RemoteConfig() override {
        return Host::OnlineServices::OfflinePlatform().RemoteConfig();
    }
};

// What start-up has made so far, by the names the sampling below uses.
std::vector<std::pair<std::string, std::function<bool(const ApplicationController&)>>> Parts() {
    // Each entry pairs a name with a test for whether that part exists yet. A new entry also
    // raises the number of parts the order test expects to see, and its name must be unique, since
    // the samples are kept in a map by name.
    return {
        {"controller", [](const ApplicationController&) { return true; }},
        {"container", [](const ApplicationController& a) { return a.BaseStorage() != nullptr; }},
        {"online services",
         [](const ApplicationController& a) { return a.OnlineServicesWrapper() != nullptr; }},
        {"progress", [](const ApplicationController& a) { return a.UserProgressInfo() != nullptr; }},
        {"input manager", [](const ApplicationController& a) { return a.InputManager() != nullptr; }},
        {"level records", [](const ApplicationController& a) { return a.UserLevelsInfo() != nullptr; }},
        {"analytics marks", [](const ApplicationController& a) { return a.UserAnalyticsInfo() != nullptr; }},
        {"settings", [](const ApplicationController& a) { return a.UserSettingsInfo() != nullptr; }},
        {"joystick", [](const ApplicationController& a) { return a.UserJoystickInfo() != nullptr; }},
        {"keyboard", [](const ApplicationController& a) { return a.UserKeyboardInfo() != nullptr; }},
        {"touch", [](const ApplicationController& a) { return a.UserTouchInfo() != nullptr; }},
        {"input provider", [](const ApplicationController& a) { return a.InputProvider() != nullptr; }},
        {"camera", [](const ApplicationController& a) { return a.CameraController() != nullptr; }},
        {"interface root", [](const ApplicationController& a) { return a.UIController() != nullptr; }},
        {"interface events", [](const ApplicationController& a) { return a.InterfaceEvents() != nullptr; }},
        {"music player",
         [](const ApplicationController& a) { return a.BackgroundSoundController() != nullptr; }},
        {"camera awake",
         [](const ApplicationController& a) {
             // The camera object exists some frames before it is awake. Its screenshot serves as
             // the sign that it is, and the null check is needed because sampling begins before
             // the camera is made.
             return a.CameraController() != nullptr && a.CameraController()->Screenshot() != nullptr;
         }},
        {"interface awake",
         [](const ApplicationController& a) {
             return a.UIController() != nullptr && a.UIController()->IsAwake();
         }},
        {"first load", [](const ApplicationController& a) { return a.InLoadingLevelState(); }},
    };
}

class StartupTest : public ShellTest {
protected:
    // Opens the logo scene and remembers it, so that tests can later ask which objects were made
    // in it and whether it is still loaded. The starter is dereferenced unchecked, so the scene
    // must contain one.
    Core::LogoApplicationControllerStarter& OpenLogo() {
        Host::Scene& logo = OpenFirstScene("Logo");
        mLogo = &logo;
        return *logo.FindComponent<Core::LogoApplicationControllerStarter>();
    }

    // The frame (0: the one that opened the logo scene) at which each part was first seen.
    std::map<std::string, int> SampleUntilLoaded() {
        std::map<std::string, int> seen;
        const auto parts = Parts();
        int frame = 0;
        // The predicate does the sampling itself: it looks at the parts, counts the frame and then
        // says whether to stop. Before the controller exists it only counts.
        RunUntil([&] {
            if (const ApplicationController* application = ApplicationController::Instance()) {
                for (const auto& [name, made] : parts)
                    if (!seen.contains(name) && made(*application)) {
                        // Only the first sighting is kept. This matters for "first load", which is
                        // true just while a level is loading. Parts first seen in the same frame
                        // share a number.
                        seen[name] = frame;
                        mClampedTimeSeen[name] = application->ClampedUnscaledTime();
                    }
                // Noted once, when the music player first appears, because the object is in
                // another scene by the time the first level has loaded.
                if (seen.contains("music player") && !mObjectsScene)
                    mObjectsScene = application->BackgroundSoundController()->sceneObject().scene();
            }
            ++frame;
            const ApplicationController* application = ApplicationController::Instance();
            // Both conditions are needed. The loading state is also false before the first load
            // has begun, so only an active level shows that the load has taken place.
            return application != nullptr && application->ActiveLevel() != nullptr &&
                   !application->InLoadingLevelState();
        });
        return seen;
    }

    Host::Scene* mLogo = nullptr;
    Host::Scene* mObjectsScene = nullptr;
    std::map<std::string, float> mClampedTimeSeen;
};

TEST_F(StartupTest, MakesItsPartsOneFrameApartInOrderAndThenLoadsTheFirstLevel) {
    MakeEngine();
    Core::LogoApplicationControllerStarter& starter = OpenLogo();
    EXPECT_TRUE(starter.Logo->IsPlaying("Logo"));

    const std::map<std::string, int> seen = SampleUntilLoaded();
    // If a part is missing, the logged exceptions tell why. Stopping here also protects the
    // lookups below, since at() throws for a name that was never seen.
    ASSERT_EQ(seen.size(), Parts().size()) << ExceptionsText();

    // Each step yields one frame; the groups are awaited between "touch" and "input provider".
    struct Gap {
        const char* from;
        const char* to;
        int frames;
    };
    // A gap of 0 means that both parts are first seen in the same frame. The last entry spans the
    // two before it: 2 frames to the awake camera and 1 more to the awake interface make 3.
    for (const Gap& gap :
         {Gap{"controller", "container", 0}, Gap{"container", "online services", 5},
          Gap{"online services", "progress", 1}, Gap{"progress", "input manager", 1},
          Gap{"input manager", "level records", 1}, Gap{"level records", "analytics marks", 1},
          Gap{"analytics marks", "settings", 1}, Gap{"settings", "joystick", 1},
          Gap{"joystick", "keyboard", 1}, Gap{"keyboard", "touch", 1}, Gap{"input provider", "camera", 1},
          Gap{"camera", "interface root", 1}, Gap{"interface root", "interface events", 1},
          Gap{"interface events", "music player", 1}, Gap{"music player", "camera awake", 2},
          Gap{"camera awake", "interface awake", 1}, Gap{"music player", "interface awake", 3}})
        EXPECT_EQ(seen.at(gap.to) - seen.at(gap.from), gap.frames) << gap.from << " -> " << gap.to;
    // The frames between these two depend on how long the groups take to load, so only the order
    // is checked and not a number.
    EXPECT_GT(seen.at("input provider"), seen.at("touch"));
    // The logo (2 s) outlasts the start-up, so the first level is asked for once the logo is over.
    EXPECT_GT(seen.at("first load"), seen.at("interface awake"));
    // The logo is measured in the application's clamped unscaled time, not in frames, so this
    // holds whatever the frame length is.
    EXPECT_GE(mClampedTimeSeen.at("first load"), 2.0f);

    // The music player starts out in the logo scene, which is no longer valid at the end. The
    // objects listed below are found in the level's scene by then, so they have to be moved before
    // the logo scene goes.
    EXPECT_EQ(mObjectsScene, mLogo);
    ApplicationController& application = *ApplicationController::Instance();
    Core::Gameplay::BaseLevel* level = application.ActiveLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->IsAwake());
    // A fresh install opens the intro comic first.
    EXPECT_EQ(level->SceneName(), "IntroComics");
    EXPECT_FALSE(mLogo->IsValid());
    const Host::Scene* levelScene = level->sceneObject().scene();
    for (const Host::SceneObject* object :
         {&application.InputProvider()->sceneObject(), &application.CameraController()->sceneObject(),
          &application.UIController()->sceneObject(), application.InterfaceEvents(),
          &application.BackgroundSoundController()->sceneObject()})
        EXPECT_EQ(object->scene(), levelScene) << object->name();
    // The controller does not move along with the level. It stays in the persistent scene, which
    // is why it can carry the game from one level scene to the next.
    EXPECT_EQ(application.sceneObject().scene(), &engine->scenes().persistentScene());
    EXPECT_EQ(ExceptionsText(), "");
}

TEST_F(StartupTest, AShortLogoWaitsForTheStartUpToEnd) {
    // Written before the engine is made. At 0.05 s the logo is over long before start-up, the
    // reverse of the test above.
    Write("clips/Logo.asset", R"({"type": "AnimationClip", "fields": {"length": 0.05}})");
    MakeEngine();
    OpenLogo();
    const std::map<std::string, int> seen = SampleUntilLoaded();
    ASSERT_TRUE(seen.contains("first load")) << ExceptionsText();
    // The awake interface is the last part to appear, and the load begins in that same frame.
    // Together with the test above this gives the rule: the first load waits for the later of the
    // two, logo or start-up.
    EXPECT_EQ(seen.at("first load"), seen.at("interface awake"));
    // Shows that the short clip was really used, as the usual logo would hold the load back until
    // 2 s.
    EXPECT_LT(mClampedTimeSeen.at("first load"), 2.0f);
}

TEST_F(StartupTest, WaitsForEveryLoadOfTheThreeGroupsBeforeMakingThePersistentObjects) {
    GatedPlatform services;
    // Set before the application starts, so that start-up puts its dependency check to this object
    // and stays held until Open is set.
    Host::OnlineServices::SetPlatform(&services);
    // A scene without objects has no logo and no starter. The test calls StartAsync() itself and
    // so holds the task whose state it wants to watch.
    Write("scenes/Empty.json", R"({"objects": []})");
    MakeEngine();
    OpenFirstScene("Empty");
    Host::Task<void> start = ApplicationController::StartAsync();
    // The controller is there as soon as StartAsync() returns, before any further frame, although
    // the task is still pending.
    ApplicationController* application = ApplicationController::Instance();
    // Long after every store has loaded, the services still hold start-up back.
    EXPECT_TRUE(RunUntil([] { return LoggedStartingWith("<color=#99ff99>Time initialize UserTouchInfo"); }));
    // The extra frames tell waiting from mere slowness: with the stores loaded, a start-up that
    // did not wait for the services would have moved on by now.
    engine->loop().RunFrames(120);
    EXPECT_FALSE(start.IsCompleted());
    // The input provider is the first part made after the groups, so its absence shows that none
    // of the persistent objects has been begun.
    EXPECT_EQ(application->InputProvider(), nullptr);

    services.Open = true;
    ASSERT_TRUE(Finish(start));
    // Completed may also mean failed. Result() throws the stored exception in that case and so
    // ends the test with its message.
    start.Result();
    // The messages are in the order they were logged, so comparing positions in this list compares
    // times.
    const std::vector<std::string> messages = Messages(Host::LogKind::Log);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the message begins with the text. The time that follows differs from run to run and is left
    // out.
    const auto allLoaded = std::find_if(messages.begin(), messages.end(), [](const std::string& m) {
        return m.rfind("<color=#99ff99>All loading time: ", 0) == 0;
    });
    ASSERT_NE(allLoaded, messages.end());
    for (const char* load : {"DefaultTemplatesLinker", "QuestItemsDefines", "StoriesItemsDefines",
                             "LevelDefaultRuntimeTemplatesLinker", "UserLevelsInfo", "UserProgressInfo",
                             "UserAnalyticsInfo", "UserSettingsInfo", "UserJoystickInfo", "UserKeyboardInfo",
                             "UserTouchInfo", "LocalizationManager", "OnlineServicesWrapper"}) {
        const std::string prefix = std::string("<color=#99ff99>Time initialize ") + load + ": ";
        const auto at = std::find_if(messages.begin(), messages.end(),
                                     [&](const std::string& m) { return m.rfind(prefix, 0) == 0; });
        // A load that logged nothing gives the end of the list, which is not before allLoaded. The
        // check thus fails for a missing message as well as for a late one.
        EXPECT_LT(at, allLoaded) << load;
    }
    EXPECT_NE(application->InputProvider(), nullptr);
}

// One way to make start-up fail. The arrange function may change project files and may be empty;
// an empty version keeps the one the engine options already have; error is the whole text of the
// one exception expected.
struct FailedStart {
    const char* name;
    std::function<void(StartupTest&)> arrange;
    std::string version;
    std::string error;
    // GoogleTest finds this function when it prints a parameter, and so shows the name of the
    // case.
    friend void PrintTo(const FailedStart& c, std::ostream* out) { *out << c.name; }
};

class FailedStartup : public StartupTest, public ::testing::WithParamInterface<FailedStart> {};

TEST_P(FailedStartup, EndsWithTheFirstErrorOnTheLogoSceneAndNeverStartsAgain) {
    const FailedStart& c = GetParam();
    // Runs before the engine is made, so that the files are already changed when they are read. An
    // empty std::function must not be called, hence the test.
    if (c.arrange) c.arrange(*this);
    MakeEngine([&](Host::EngineOptions& options) {
        if (!c.version.empty()) options.version = c.version;
    });
    Core::LogoApplicationControllerStarter& starter = OpenLogo();
    // The starter finishes after a failed start too. Without that, this wait would not end and the
    // application would hang on the logo.
    ASSERT_TRUE(RunUntil([&] { return starter.IsFinished(); }));

    // Comparing the whole list also checks the number: one exception is logged, and no others
    // follow from it.
    EXPECT_EQ(Messages(Host::LogKind::Exception), std::vector<std::string>{c.error});
    ApplicationController* application = ApplicationController::Instance();
    // The controller outlives the failed start. It is what a second StartAsync() finds, and the
    // checks below read its state.
    ASSERT_NE(application, nullptr);
    EXPECT_FALSE(application->InLoadingLevelState());
    EXPECT_EQ(application->ActiveLevel(), nullptr);
    EXPECT_EQ(engine->scenes().activeScene(), mLogo);

    // A second call neither retries nor reports the old error. It returns a task that has already
    // succeeded, and the same controller stays in place.
    Host::Task<void> again = ApplicationController::StartAsync();
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    // A second controller might be made only some frames later, so a few are run before the
    // persistent scene is counted. Its single root is the first controller.
    engine->loop().RunFrames(5);
    EXPECT_EQ(ApplicationController::Instance(), application);
    EXPECT_EQ(engine->scenes().persistentScene().rootCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedStartup,
    ::testing::Values(FailedStart{"TheFirstDefinitionOfTheGroupThatFailed",
                                  [](StartupTest& t) {
                                      // Both files are missing, but the expected error names only
                                      // this one. A group with several failures reports just the
                                      // first.
                                      t.Remove("definitions/QuestItemsDefines.asset");
                                      t.Remove("definitions/StoriesItemsDefines.asset");
                                  },
                                  "", "Resource 'QuestItemsDefines' not created."},
                      FailedStart{"AStepWithoutItsTemplate",
                                  [](StartupTest& t) {
                                      nlohmann::json templates =
                                          t.ReadJson("definitions/LevelDefaultRuntimeTemplatesLinker.asset");
                                      // The file stays present and readable, unlike in the case
                                      // above, and only one reference in it is emptied. The error
                                      // names that field.
                                      templates["fields"]["UITemplate"] = nullptr;
                                      t.WriteJson("definitions/LevelDefaultRuntimeTemplatesLinker.asset",
                                                  templates);
                                  },
                                  "", "Value cannot be null. (Parameter 'UITemplate')"},
                      FailedStart{"AVersionOfThreeBlocks",
                                  {},
                                  "1.2.3",
                                  "The version must contain 2 or 4 blocks separated by a dot."}),
    [](const auto& info) { return std::string(info.param.name); });

// One flag stands for three things that go together: the game services object, the wrapper for
// adverts and a signed-in player.
struct PlatformCase {
    const char* platform;
    Storage::Provider provider;
    bool gameServices;
};

class StartupPlatform : public StartupTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(StartupPlatform, MakesTheGameServicesAndAdvertsOnlyOnAndroid) {
    const PlatformCase& c = GetParam();
    // The game services would sign the player in anywhere; only Android asks them.
    Host::OnlineServices::OfflineGames().SetPlayer("Tester");
    MakeEngine([&](Host::EngineOptions& options) { options.platformName = c.platform; });
    ApplicationController& application = StartApplication();
    EXPECT_EQ(ApplicationController::GetPlatform(), c.provider);
    // Comparing with the flag checks both directions: the object must exist on Android and must be
    // null on the other platforms.
    EXPECT_EQ(application.GooglePlay() != nullptr, c.gameServices);
    EXPECT_EQ(application.InterstitialWrapper() != nullptr, c.gameServices);
    EXPECT_EQ(application.IsAuthenticated(), c.gameServices);
    EXPECT_EQ(ExceptionsText(), "");
}

// Headless reports the provider Google, which is a different value from GooglePlay and brings no
// game services with it.
INSTANTIATE_TEST_SUITE_P(Platforms, StartupPlatform,
                         ::testing::Values(PlatformCase{"Android", Storage::Provider::GooglePlay, true},
                                           PlatformCase{"iPhone", Storage::Provider::Apple, false},
                                           PlatformCase{"Headless", Storage::Provider::Google, false}),
                         [](const auto& info) { return std::string(info.param.platform); });

TEST_F(StartupTest, LogsTheApplicationItsVersionLanguageAndPerformance) {
    StartApplication();
    for (const char* line :
         {"<color=#00CCFF>Application: com.cogmire.game.</color>", "<color=#00CCFF>Version: 1.0.2.7.</color>",
          "<color=#00CCFF>Language: English.</color>", "<color=#00CCFF>Performance: Fps60.</color>"})
        EXPECT_TRUE(Logged(line, Host::LogKind::Log)) << line;
    // Ties the logged "Fps60" to its effect: the engine really aims at 60 frames a second.
    EXPECT_EQ(engine->application().targetFrameRate(), 60);
}

// The size at start, the factor, and the size expected after scaling. For example, 1080 x 2340 at
// one half gives 540 x 1170.
struct ResolutionCase {
    int width;
    int height;
    Storage::ResolutionScale scale;
    int scaledWidth;
    int scaledHeight;
};

class ResolutionScale : public StartupTest, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(ResolutionScale, ScalesTheInitialScreenAndComesBackToIt) {
    const ResolutionCase& c = GetParam();
    MakeEngine([&](Host::EngineOptions& options) {
        options.screenWidth = c.width;
        options.screenHeight = c.height;
    });
    ApplicationController& application = StartApplication();
    Storage::UserSettingsInfo& settings = *application.UserSettingsInfo();
    Host::Screen& screen = engine->screen();

    settings.SetResolutionScale(c.scale);
    EXPECT_EQ(screen.width(), c.scaledWidth);
    EXPECT_EQ(screen.height(), c.scaledHeight);
    // Changed meanwhile by someone else: the factor still applies to the size at start.
    screen.SetResolution(800, 600, false);
    // Applied to the current size, a factor of one would leave 800 x 600. The checks below expect
    // the size from the engine options, so the factor works on the size remembered at start.
    settings.SetResolutionScale(Storage::ResolutionScale::One);
    EXPECT_EQ(screen.width(), c.width);
    EXPECT_EQ(screen.height(), c.height);
    EXPECT_FALSE(screen.fullScreen());
}

// Three quarters of 1366 is 1024.5, and the expected width is 1024, so the half is not rounded up.
// The height comes out even: 768 gives 576.
INSTANTIATE_TEST_SUITE_P(
    Scales, ResolutionScale,
    ::testing::Values(ResolutionCase{1080, 2340, Storage::ResolutionScale::Half, 540, 1170},
                      ResolutionCase{1366, 768, Storage::ResolutionScale::ThreeQuarter, 1024, 576}));

TEST_F(StartupTest, FollowsTheFrameRateAndVolumeSettings) {
    ApplicationController& application = StartApplication();
    Storage::UserSettingsInfo& settings = *application.UserSettingsInfo();
    using Assets::Scripts::Effects::SoundGroup;
    using Assets::Scripts::Effects::SoundVolumeManager;

    EXPECT_FLOAT_EQ(SoundVolumeManager::GetVolume(SoundGroup::Effects),
                    Storage::UserSettingsInfo::DefaultVolume);
    settings.SetPerformance(Storage::Performance::Fps30);
    EXPECT_EQ(engine->application().targetFrameRate(), 30);
    // Muting makes the group's volume exactly 0, so plain equality is enough.
    settings.SetEffectsMute(true);
    EXPECT_EQ(SoundVolumeManager::GetVolume(SoundGroup::Effects), 0.0f);
    settings.SetMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(SoundVolumeManager::GetVolume(SoundGroup::Music), 0.25f);
    // Setting the music volume after the mute must not bring the effects back. Each group follows
    // its own settings.
    EXPECT_FLOAT_EQ(SoundVolumeManager::GetVolume(SoundGroup::Effects), 0.0f);
}

TEST_F(StartupTest, EveryFrameRampsTheGlobalSoundScaleOnUnscaledTimeEvenWhilePaused) {
    // With frames of 0.05 s, the 0.5 s ramps below take ten frames each, so the expected values
    // can be worked out by counting.
    MakeEngine([](Host::EngineOptions& options) { options.frameLength = 0.05f; });
    ApplicationController& application = StartApplication();
    using Assets::Scripts::Effects::SoundGroup;
    using Assets::Scripts::Effects::SoundVolumeManager;
    // With the music volume set to 1 below, the volume of that group equals the global scale,
    // which can thus be read through it.
    const auto scale = [] { return SoundVolumeManager::GetVolume(SoundGroup::Music); };
    application.UserSettingsInfo()->SetMusicVolume(1.0f);
    application.SetPauseState(true);

    SoundVolumeManager::MuteAll(0.5f);
    // Asking for the mute changes nothing by itself. The scale moves only when frames run.
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    // Four frames are 0.2 s of the 0.5 s, so the scale falls by 0.4 to 0.6. The next four take it
    // to 0.2, with the ramp not yet finished.
    engine->loop().RunFrames(4);
    EXPECT_NEAR(scale(), 0.6f, 1e-4f);
    engine->loop().RunFrames(4);
    EXPECT_NEAR(scale(), 0.2f, 1e-4f);
    // From 0.2 the way back takes the whole time asked, not the part of it the distance would.
    SoundVolumeManager::UnmuteAll(0.5f);
    // Five frames are half of the 0.5 s and cover half the way from 0.2 to 1, which gives 0.6. A
    // ramp at the full speed of 2 per second would already be at 0.7.
    engine->loop().RunFrames(5);
    EXPECT_NEAR(scale(), 0.6f, 1e-4f);
    engine->loop().RunFrames(5);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    // At a scale of 1, the other group is back at the volume its settings give, so the ramp has
    // changed no setting.
    EXPECT_FLOAT_EQ(SoundVolumeManager::GetVolume(SoundGroup::Effects),
                    application.UserSettingsInfo()->DerivedEffectsVolume());
    application.SetPauseState(false);
}

TEST_F(StartupTest, RegistersTheTextConstants) {
    StartApplication();
    using Core::Localization::TextConstantsManager;
    // The costs are read from the definitions and turned into text here, so the test keeps holding
    // when the data changes.
    const Core::RepairDefines& repairs = *Core::DefaultTemplatesLinker::Instance().RepairDefines;
    const std::string reducerCost =
        Nodus::Conversion::ToString(repairs.Get(Progress::Part1::BigDoor::ReducerDefinitionId).Cost);
    const std::string pumpCost =
        Nodus::Conversion::ToString(repairs.Get(Progress::Part3::Flooding::PumpDefinitionId).Cost);

    EXPECT_EQ(TextConstantsManager::ProcessText("%HeroName%"),
              Core::Localization::LocalizationManager::GetText(Core::CMDefines::HeroNameId));
    EXPECT_EQ(TextConstantsManager::ProcessText("%SphereName%"),
              Core::Localization::LocalizationManager::GetText(Core::CMDefines::SphereNameId));
    // A new player has no deaths and no loot. The bar between the two constants is plain text and
    // stays as it is.
    EXPECT_EQ(TextConstantsManager::ProcessText("%DeathC3%|%Loot%"), "0|0");
    EXPECT_EQ(TextConstantsManager::ProcessText("%ReducerRepairCost%/%PumpRepairCost%"),
              reducerCost + "/" + pumpCost);
    // Nothing paid yet: the whole cost is still required.
    EXPECT_EQ(TextConstantsManager::ProcessText("%RequiredCostToFixReducer%/%RequiredCostToFixPump%"),
              reducerCost + "/" + pumpCost);
}

// The constants read the level records at each use: no record of C03 gives 0 deaths; loot is what the records
// hold, less what repairs took.
TEST_F(StartupTest, TheRegisteredConstantsFollowTheLevelRecords) {
    // Adds the level to the catalogue file before the application starts and reads it. The
    // positions of the two deaths below lie within its bounds of 4 by 4.
    nlohmann::json levels = ReadJson("definitions/LevelsDefines.asset");
    levels["fields"]["Levels"].push_back({{"Name", "C03"},
                                          {"Id", Progress::Part1::Gas::C03LevelId.ToString()},
                                          {"Version", 1},
                                          {"AvailableLoot", 20},
                                          {"Bounds", {0, 0, 4, 4}},
                                          {"Type", 33}});
    WriteJson("definitions/LevelsDefines.asset", levels);
    ApplicationController& application = StartApplication();
    using Core::Localization::TextConstantsManager;
    // Pairs of a text and what it should become. The last one has words around the constant, which
    // must come through unchanged.
    const std::vector<std::pair<std::string, std::string>> none{
        {"%DeathC3%", "0"}, {"%Loot%", "0"}, {"You have %Loot% coins.", "You have 0 coins."}};
    for (const auto& [text, shown] : none) EXPECT_EQ(TextConstantsManager::ProcessText(text), shown) << text;

    Storage::UserLevelsInfo& records = *application.UserLevelsInfo();
    // Each call counts one death, so two calls give 2, and passing the level afterwards does not
    // reset the count.
    records.SetLevelDeath(Progress::Part1::Gas::C03LevelId, 3.0f, {}, {1, 1});
    records.SetLevelDeath(Progress::Part1::Gas::C03LevelId, 2.0f, {}, {1, 2});
    // The 12 is the loot collected. The level offers 20, but the constant shows what the record
    // holds; no repair has been paid for, so nothing is taken off.
    records.SetLevelPassed(Progress::Part1::Gas::C03LevelId, 9.0f, 12, {});
    const std::vector<std::pair<std::string, std::string>> played{
        {"%DeathC3% deaths", "2 deaths"}, {"You have %Loot% coins.", "You have 12 coins."}};
    // The same constants gave 0 before the records changed. Nothing is registered again in
    // between, so the values are worked out when the text is processed.
    for (const auto& [text, shown] : played)
        EXPECT_EQ(TextConstantsManager::ProcessText(text), shown) << text;
}

} // namespace
} // namespace ShellTests
