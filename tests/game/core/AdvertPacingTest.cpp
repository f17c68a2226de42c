/*
 * Plays level ends through ShowAds and checks when an interstitial advert is due, how the counted
 * play time is capped and cleared, and that the game comes back after the advert. Each case gets a
 * fresh application from Start, then sets the Intro quest, the readiness of the offline adverts
 * and the next level as it needs them. Frames are driven with RunUntil, because the advert level,
 * the load after it and the sound fades happen over many frames. Results are read from the
 * application's counter, its active level, the log and the events kept by the offline analytics.
 */
#include "support/ShellFixture.h"
#include "game/core/GameContext.h"

#include "game/core/CMDefines.h"
#include "game/core/CMDefinesProgress.h"
#include "game/core/gameplay/Level.h"
#include "game/core/shell/AdsLevel.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIWaitingPanel.h"
#include "host/services/IAdsMediation.h"
#include "host/services/OfflineAdsMediation.h"
#include "host/services/OfflineAnalyticsService.h"
#include "host/services/OfflineRemoteConfigService.h"
#include "host/services/OfflineServicePlatform.h"
#include "nodus/step/Step.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ShellTests {
namespace {

using Nodus::GuidEx;
namespace Progress = Core::CMDefines::Progress;

const GuidEx Level01("e4aeb95557a4e6b199375e0b47b62c07");

// The log keeps the colour markup, so an expected line has to carry the same tags to match.
std::string Ads(const std::string& text) {
    return "<color=#FFCCFF>" + text + "</color>";
}

class AdvertPacingTest : public ShellTest {
protected:
    // Can be called several times in one test: an engine left from an earlier call is destroyed
    // first, then the game state is reset and the data directory removed, so a case does not
    // inherit the progress of the one before.
    ApplicationController& Start(const std::string& platform, const std::function<void()>& services = {}) {
        if (engine) {
            engine.reset();
            Core::ResetGameState();
            std::filesystem::remove_all(mData);
        }
        // Runs after the old state is cleared and before the new engine exists, so settings made
        // here are in place when the application starts.
        if (services) services();
        MakeEngine([&](Host::EngineOptions& options) { options.platformName = platform; });
        ApplicationController& application = StartApplication();
        // The advert adapter builds its manager once start-up has ended.
        RunUntil([] { return false; }, 5);
        return application;
    }

    // Frames until the advert level has been and the level after it is up; false when it never was.
    bool AdvertThenLevel(ApplicationController& application, int maxFrames = 20'000) {
        // Latches the sighting of the advert level: by the time the gameplay level is up the
        // advert level is no longer the active one, so the two are seen in different frames.
        bool advert = false;
        RunUntil(
            [&] {
                // A cast of a null level gives null, so frames without an active level just keep
                // waiting, and IsAwake is reached only once a gameplay level is there.
                advert = advert || dynamic_cast<Core::AdsLevel*>(application.ActiveLevel()) != nullptr;
                return advert && dynamic_cast<Core::Gameplay::Level*>(application.ActiveLevel()) != nullptr &&
                       application.ActiveLevel()->IsAwake() && !application.InLoadingLevelState();
            },
            maxFrames);
        // The result of RunUntil is not used; running out of frames shows up here as an advert not
        // seen or as another active level.
        return advert && application.ActiveLevel() != nullptr && application.ActiveLevel()->SceneName() == "Level01";
    }

    // Flattens the events into the names of their parameters, in the order they were logged. The
    // mediation parameter is dropped, which leaves the steps of the advert's life for comparison
    // with a plain list.
    static std::vector<std::string> InterstitialEvents() {
        std::vector<std::string> names;
        for (const auto& event : Host::OnlineServices::OfflinePlatform().Analytics().Events())
            if (event.Name == "InterstitialInformation")
                for (const auto& parameter : event.Parameters)
                    if (parameter.Name != "InterstitialMediation") names.push_back(parameter.Name);
        return names;
    }
};

// One row of the pacing table. The lists played, shown and counted run in parallel, one entry for
// each level end, and must be of equal length and not empty.
struct PacingCase {
    std::string name;
    std::string platform;
    bool introDone;
    bool ready;
    std::vector<float> played;
    std::vector<bool> shown;
    // The counter right after each ShowAds call, in seconds. It is still at the spacing when an
    // advert has just been accepted.
    std::vector<float> counted;
    std::vector<std::string> logged;
};

// The play of each level end counts toward the spacing of 300 s, and at the spacing an advert that is ready
// is shown; the count stays at the spacing until one is.
TEST_F(AdvertPacingTest, PlayIsCountedUpToTheSpacingAndAReadyAdvertIsShownThere) {
    // In the first row 120 s and 240 s leave 180 s and 60 s to go, which are the logged numbers;
    // the third end makes 340 s, is capped at 300 s and shows the advert. In the last row 400 s is
    // capped at 300 s and a further 10 s changes nothing, as no advert is ready. Where adverts are
    // disabled the 500 s are not counted at all.
    const std::vector<PacingCase> cases{
        {"three levels", "Android", true, true, {120, 120, 100}, {false, false, true}, {120, 240, 300},
         {Ads("Spacing without interstitials ads: 300s."), Ads("Interstitial ads will be shown through: 180s."),
          Ads("Interstitial ads will be shown through: 60s.")}},
        {"one long level", "Android", true, true, {1000}, {true}, {300}, {Ads("Reset interstitial counter.")}},
        {"educational levels", "Android", false, true, {500}, {false}, {0},
         {Ads("Interstitial ads disabled in educational levels.")}},
        {"not Android", "Headless", true, true, {500}, {false}, {0},
         {Ads("Interstitial ads disabled for Headless platform.")}},
        {"on the iPhone", "iPhone", true, true, {500}, {false}, {0},
         {Ads("Interstitial ads disabled for iPhone platform.")}},
        {"not ready", "Android", true, false, {400, 10}, {false, false}, {300, 300},
         {Ads("Interstitial advertising is not ready yet.")}},
    };
    for (const PacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ApplicationController& application = Start(c.platform);
        // Without this quest the levels count as educational, and ShowAds neither counts nor
        // shows.
        if (c.introDone) Core::GameContext::Current().Progress().CompleteQuest(Progress::Part1::Glue::Intro);
        Host::OnlineServices::OfflineAds().SetInterstitialReady(c.ready);
        Core::GameContext::Current().Progress().SetNextLevel(Level01);
        for (std::size_t i = 0; i < c.played.size(); ++i) {
            EXPECT_EQ(application.ShowAds(c.played[i]), c.shown[i]) << i;
            EXPECT_FLOAT_EQ(application.Interstitial(), c.counted[i]) << i;
        }
        // Looks at the last level end alone, so a row that expects an advert must have it there:
        // an earlier one would start a load in the middle of the row.
        if (c.shown.back()) {
            EXPECT_TRUE(AdvertThenLevel(application));
            // The counter is cleared on the way through the advert, not by ShowAds itself, so this
            // holds only after AdvertThenLevel has run the frames.
            EXPECT_FLOAT_EQ(application.Interstitial(), 0.0f);
            EXPECT_EQ(InterstitialEvents(),
                      (std::vector<std::string>{"InterstitialLoaded", "InterstitialOpening", "InterstitialRevenue",
                                                "InterstitialClosed"}));
        }
        for (const std::string& line : c.logged) EXPECT_TRUE(Logged(line)) << line;
    }
}

// An advert load that cannot start is no advert: the count stays at the spacing and the level end loads its
// next level itself.
TEST_F(AdvertPacingTest, ARefusedAdvertLoadLeavesTheLoadToTheRoute) {
    ApplicationController& application = Start("Android");
    Core::GameContext::Current().Progress().CompleteQuest(Progress::Part1::Glue::Intro);
    Host::OnlineServices::OfflineAds().SetInterstitialReady(true);
    // Left unfinished on purpose, so that ShowAds meets a load in progress. The 300 s passed to it
    // reach the spacing in one step, which leaves the running load as the reason for the refusal.
    Host::Task<void> running = application.LoadLevel(Level01);
    EXPECT_FALSE(application.ShowAds(300.0f)) << "a load is running";
    EXPECT_FLOAT_EQ(application.Interstitial(), 300.0f);
    EXPECT_TRUE(Logged(Ads("Interstitial advert not shown: a level is being loaded.")));
    ASSERT_TRUE(Finish(running));

    // A catalogue without the advert level.
    nlohmann::json levels = ReadJson("definitions/LevelsDefines.asset");
    auto& entries = levels["fields"]["Levels"];
    // Removes the entry by its name and writes the file back before the second Start, so the new
    // application comes up with a catalogue that lacks the advert level.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const nlohmann::json& entry) { return entry["Name"] == "Ads"; }),
                  entries.end());
    WriteJson("definitions/LevelsDefines.asset", levels);
    // Shortens the spacing to 1 s, so the two seconds of play stepped below are enough to make an
    // advert due.
    ApplicationController& other = Start("Android", [] {
        Host::OnlineServices::OfflinePlatform().RemoteConfig().SetValue("Ads_TimeWithoutAds", "1");
    });
    Core::GameContext::Current().Progress().CompleteQuest(Progress::Part1::Glue::Intro);
    Host::OnlineServices::OfflineAds().SetInterstitialReady(true);
    Host::Task<void> load = other.LoadLevel(Level01);
    ASSERT_TRUE(Finish(load));
    // The cast to a reference throws if the active level is not a gameplay level, which ends the
    // test here.
    auto& level = dynamic_cast<Core::Gameplay::Level&>(*other.ActiveLevel());
    while (level.Step()->Time() < 2.0f) level.ManagedFixedUpdate();
    // Starts as true, so the check for false below also proves that the route handler was called.
    bool advert = true;
    level.OnRouteTaken.Add([&](const Core::Gameplay::LevelRoute& route) { advert = route.AdvertShown; });
    level.PressingOnButtonOfRestart();
    EXPECT_FALSE(advert);
    // At least 2 s were played, capped at the spacing of 1 s; the refused advert did not clear
    // them.
    EXPECT_FLOAT_EQ(other.Interstitial(), 1.0f);
    EXPECT_TRUE(other.InLoadingLevelState()) << "the route loads the level again itself";
    EXPECT_TRUE(Logged(Ads("Interstitial advert not shown: the advert level '4b41de36f970ad5315b32adda1b1df2d' is not "
                           "in the level catalogue.")));
}

// The viewer always gives the game back: after an advert that failed to show, after a failure in its
// routine, and after a mediation that never answers.
TEST_F(AdvertPacingTest, TheAdvertViewerAlwaysCompletes) {
    // A mediation that reports an advert as ready, does nothing when asked to show it and drops
    // its subscribers, so no closing or failing event can arrive. The viewer has to end by its own
    // time limit.
    struct Silent final : Host::IAdsMediation {
        struct Manager final : Host::IAdsManager {
            bool IsInterstitialReady() const override { return true; }
            void ShowInterstitial() override {}
            void Subscribe(Host::InterstitialEvents) override {}
        };
        std::unique_ptr<Host::IAdsManager> BuildManager(std::function<void(const Host::MediationInitResult&)>)
            override {
            return std::make_unique<Manager>();
        }
    };
    Silent silent;
    struct ViewerCase {
        std::string name;
        std::string platform;
        // Before the start of the game, and between the advert level's start and its show.
        std::function<void()> before;
        std::function<void()> meanwhile;
        std::vector<std::string> events;
        // Least unscaled time, in seconds, from the request for the advert level until the next
        // level is up.
        float atLeast;
    };
    // The first case is ready while the level loads and loses its advert just before the show,
    // hence Loaded followed by FailedToShow. The silent mediation logs the failure too, but only
    // after 120 s more than the other cases need at least.
    const std::vector<ViewerCase> cases{
        {"failed to show", "Android", {}, [] { Host::OnlineServices::OfflineAds().SetInterstitialReady(false); },
         {"InterstitialLoaded", "InterstitialFailedToShow"}, 0.5f},
        {"no adapter", "Headless", {}, {}, {}, 0.5f},
        {"never answers", "Android", [&] { Host::OnlineServices::SetAdsMediation(&silent); }, {},
         {"InterstitialFailedToShow"}, 120.5f},
    };
    for (const ViewerCase& c : cases) {
        SCOPED_TRACE(c.name);
        ApplicationController& application = Start(c.platform, c.before);
        Host::OnlineServices::OfflineAds().SetInterstitialReady(true);
        Core::GameContext::Current().Progress().SetNextLevel(Level01);
        const float volume = Assets::Scripts::Effects::SoundVolumeManager::GetVolume(
            Assets::Scripts::Effects::SoundGroup::Effects);
        const float start = application.ClampedUnscaledTime();
        // Loads the advert level directly, past ShowAds, so the spacing and the quest play no part
        // here.
        Host::Task<void> advert = application.LoadLevel(Core::CMDefines::AdsLevelId);
        ASSERT_TRUE(RunUntil([&] { return dynamic_cast<Core::AdsLevel*>(application.ActiveLevel()) != nullptr; }));
        // Must wait until the advert level is active; made earlier, the change would hit the load
        // and not the show.
        if (c.meanwhile) c.meanwhile();
        float quietest = volume;
        Core::UI::UIWaitingPanel* panel = application.UIController()->CommonPart->WaitingPanel;
        bool locked = false;
        // The condition also takes samples: the lowest volume and whether the input was ever
        // locked. Both have passed by the time the gameplay level is up, so a check at the end
        // would miss them.
        EXPECT_TRUE(RunUntil([&] {
            quietest = std::min(quietest, Assets::Scripts::Effects::SoundVolumeManager::GetVolume(
                                              Assets::Scripts::Effects::SoundGroup::Effects));
            locked = locked || panel->IsInputLocked();
            return dynamic_cast<Core::Gameplay::Level*>(application.ActiveLevel()) != nullptr &&
                   !application.InLoadingLevelState();
        }));
        EXPECT_EQ(application.ActiveLevel()->SceneName(), "Level01");
        EXPECT_GE(application.ClampedUnscaledTime() - start, c.atLeast);
        EXPECT_TRUE(locked) << "the waiting panel held the input meanwhile";
        EXPECT_FALSE(panel->IsInputLocked());
        const std::vector<Core::UI::UIPanel*> shown = application.UIController()->Panels();
        EXPECT_EQ(std::find(shown.begin(), shown.end(), panel), shown.end()) << "the waiting panel is hidden";
        EXPECT_LT(quietest, volume) << "the sound faded out";
        // A condition that stays false just runs 60 frames, time for the sound to fade back in.
        RunUntil([] { return false; }, 60);
        EXPECT_FLOAT_EQ(Assets::Scripts::Effects::SoundVolumeManager::GetVolume(
                            Assets::Scripts::Effects::SoundGroup::Effects),
                        volume)
            << "and back in";
        EXPECT_EQ(InterstitialEvents(), c.events);
        EXPECT_TRUE(Logged(Ads("Reset interstitial counter.")));
        // Takes the address of the local mediation out again before the next case starts its
        // engine.
        Host::OnlineServices::SetAdsMediation(nullptr);
    }
}

} // namespace
} // namespace ShellTests
