/*
 * Exercises interstitial adverts and game-services sign-in and achievements against the offline
 * host services. The advert tests start the progress store, the online services and the advert
 * wrapper in different orders, advance frames by hand, and then read back the recorded events and
 * logs. The wrapper's start finishes only when both the progress store and the services have
 * finished theirs. The game-services tests set or omit an offline player before initializing the
 * provider, since that decides whether sign-in succeeds.
 */
#include "support/ServicesFixture.h"

#include "game/common/shared/DeveloperBuild.h"
#include "game/core/CMDefinesProgress.h"
#include "game/core/services/GooglePlayProvider.h"
#include "game/core/services/InterstitialAdsWrapper.h"
#include "game/core/storage/BaseStorage.h"
#include "game/core/storage/UserProgressInfo.h"
#include "host/services/OfflineAdsMediation.h"
#include "host/services/OfflineGameServices.h"

#include <algorithm>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace ServicesTests {
namespace {

using Host::LogKind;
using Services::GooglePlayProvider;
using Services::InterstitialAdsWrapper;
namespace Achievements = CMDefines::Progress::Achievements;

class Adverts : public ServicesTest {
protected:
    // The members are initialized in declaration order, so definitions and storage exist by the
    // time progress takes them.
    Adverts() : progress(storage, definitions) {}

    // The advert parameter of every event sent, in order.
    std::vector<std::string> AdvertEvents() {
        // Events with another name are skipped. The second parameter's name tells which step was
        // reported, and at() throws if an advert event carries fewer than two parameters.
        std::vector<std::string> names;
        for (const auto& event : Events())
            if (event.Name == "InterstitialInformation") names.push_back(event.Parameters.at(1).Name);
        return names;
    }

    // The progress store read from the data folder, as start-up reads it.
    void LoadProgress() {
        // Both reads are started before any frame runs, and Pump then drives them together. The
        // tasks are kept as members so that they outlive this call; being declared last, they are
        // destroyed before the stores they work on.
        mKeyLoad = storage.InitializeAsync();
        mProgressLoad = progress.InitializeAsync();
        EXPECT_TRUE(Pump(mKeyLoad, mProgressLoad));
    }

    DefaultTemplatesLinker& definitions = LoadDefinitions();
    Storage::BaseStorage storage;
    Storage::UserProgressInfo progress;

private:
    Host::Task<void> mKeyLoad;
    Host::Task<void> mProgressLoad;
};

// The progress store is loaded first, which leaves the services' start as the only thing the
// adverts can be waiting for.
TEST_F(Adverts, TheManagerIsBuiltOnlyOnceTheOnlineServicesHaveStarted) {
    LoadProgress();
    OnlineServicesWrapper services(definitions);
    InterstitialAdsWrapper adverts(progress, services);

    Host::Task<void> advertsStart = adverts.InitializeAsync();
    // A few frames give the start a chance to finish wrongly; without them an unfinished task
    // would prove little.
    RunFrames(5);
    EXPECT_FALSE(advertsStart.IsCompleted()) << "the services' start has not begun";

    Host::Task<void> servicesStart = services.InitializeAsync();
    ASSERT_TRUE(Pump(servicesStart, advertsStart));
    EXPECT_TRUE(advertsStart.IsCompletedSuccessfully());
    EXPECT_TRUE(Logged(LogKind::Log, "Ads mediation started."));
}

// The progress store's read is awaited as well, whichever of the two ends last.
TEST_F(Adverts, TheManagerWaitsForTheProgressStoreToo) {
    // The reverse of the test above: here the services are already running and the progress store
    // is the missing half.
    auto services = StartServices(definitions);
    InterstitialAdsWrapper adverts(progress, *services);
    Host::Task<void> advertsStart = adverts.InitializeAsync();
    RunFrames(5);
    EXPECT_FALSE(advertsStart.IsCompleted()) << "the progress store's read has not begun";
    LoadProgress();
    ASSERT_TRUE(Pump(advertsStart));
    EXPECT_TRUE(advertsStart.IsCompletedSuccessfully());
}

TEST_F(Adverts, OfflineNoAdvertIsEverReady) {
    LoadProgress();
    auto services = StartServices(definitions);
    InterstitialAdsWrapper adverts(progress, *services);
    // Asking before InitializeAsync is allowed and answers false.
    EXPECT_FALSE(adverts.IsReadyToShow()) << "no manager yet";

    Host::Task<void> start = adverts.InitializeAsync();
    ASSERT_TRUE(Pump(start));
    RunFrames(10);
    EXPECT_FALSE(adverts.IsReadyToShow());

    // Shown anyway, it fails to show and the show ends with it.
    Host::Task<void> show = adverts.Show();
    // No frame is run between Show and this check, so the failed show must already be complete
    // when the call returns. It completes normally instead of faulting; the failure is visible
    // only in the event.
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_EQ(AdvertEvents(), std::vector<std::string>{"InterstitialFailedToShow"});
}

TEST_F(Adverts, AReadyAdvertOpensAndClosesReportingEachStep) {
    LoadProgress();
    auto services = StartServices(definitions);
    InterstitialAdsWrapper adverts(progress, *services);
    Host::Task<void> start = adverts.InitializeAsync();
    ASSERT_TRUE(Pump(start));

    // The offline mediation has no advert ready until told so, and the revenue set here is what
    // the revenue event must carry.
    Host::OnlineServices::OfflineAds().SetRevenue(0.02);
    Host::OnlineServices::OfflineAds().SetInterstitialReady(true);
    ASSERT_TRUE(adverts.IsReadyToShow());
    Host::Task<void> show = adverts.Show();
    ASSERT_TRUE(Pump(show));

    // One show uses up the ready advert.
    EXPECT_FALSE(adverts.IsReadyToShow());
    EXPECT_EQ(AdvertEvents(), (std::vector<std::string>{"InterstitialLoaded", "InterstitialOpening",
                                                        "InterstitialRevenue", "InterstitialClosed"}));
    // Index 2 is the third event, InterstitialRevenue, so this also relies on no other event being
    // sent before the advert's own. std::get throws if the value is not stored as a double. Exact
    // comparison works because the same 0.02 is passed through without arithmetic.
    EXPECT_EQ(std::get<double>(Events().at(2).Parameters.at(1).Value), 0.02);
}

// The services' start ends normally after a failed dependency check, so adverts still show, unreported.
TEST_F(Adverts, WithTheServicesInErrorAdvertsShowUnreported) {
    LoadProgress();
    // Has to be set before StartServices, because the dependency check is part of that start.
    Platform().SetDependencyStatus(Host::DependencyStatus::UnavailableOther);
    auto services = StartServices(definitions);
    InterstitialAdsWrapper adverts(progress, *services);
    Host::Task<void> start = adverts.InitializeAsync();
    ASSERT_TRUE(Pump(start));

    Host::OnlineServices::OfflineAds().SetInterstitialReady(true);
    ASSERT_TRUE(adverts.IsReadyToShow());
    Host::Task<void> show = adverts.Show();
    ASSERT_TRUE(Pump(show));

    // Checks all events, not just the advert ones: nothing at all may be reported in this state.
    EXPECT_TRUE(Events().empty());
}

using GameServices = ServicesTest;

// The alias gives these tests their own suite name while using the plain fixture, as they need
// neither definitions nor progress.
TEST_F(GameServices, OnlyKeysWithAPlatformAchievementAreReported) {
    Host::OnlineServices::OfflineGames().SetPlayer("Tester");
    GooglePlayProvider provider;
    provider.Initialize();

    // Six keys go in and two reports come out: the first and fifth keys have a platform
    // achievement, while the other three named keys and the empty key are dropped without a
    // report.
    for (const Nodus::GuidEx& key :
         {Achievements::Waking, Achievements::NumberOfDeaths, Achievements::UsedSaves,
          Achievements::KilledAcid, Achievements::Absolute, Nodus::GuidEx::Empty})
        GooglePlayProvider::ActivationAchievement(key);

    const auto& reports = Host::OnlineServices::OfflineGames().Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].AchievementId, "achievement_waking");
    EXPECT_EQ(reports[1].AchievementId, "achievement_absolute");
    EXPECT_EQ(reports[0].Progress, 100.0);
    const std::vector<std::string> logs = LogTexts(LogKind::Log);
    // The log line is written once per accepted report, so the dropped keys must not add to the
    // count.
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "Show Achievement."), 2);
}

// The platform's debug output and the player's name reach the log only in a developer build.
TEST_F(GameServices, SignInOutcomeIsOnlyLogged) {
    const bool developer = Assets::Scripts::Common::Shared::IsDeveloperBuild();
    GooglePlayProvider provider;
    // No offline player has been set, so this first sign-in is canceled. That is an ordinary log
    // entry, not an error, which the exact list of errors further down confirms.
    provider.Initialize();
    EXPECT_FALSE(provider.IsAuthenticated());
    EXPECT_TRUE(Logged(LogKind::Log, "Sign-in to the game services failed: Canceled."));
    EXPECT_EQ(Host::OnlineServices::OfflineGames().DebugLogging(), developer);

    // Reports while signed out are refused by the platform, which is only logged.
    GooglePlayProvider::ActivationAchievement(Achievements::Crest);
    EXPECT_EQ(LogTexts(LogKind::Error),
              std::vector<std::string>{"Error showing achievements: achievement_crest"});

    Host::OnlineServices::OfflineGames().SetPlayer("Tester");
    // The same provider can be initialized again after a failed sign-in, and this time the player
    // is there.
    provider.Initialize();
    EXPECT_TRUE(provider.IsAuthenticated());
    // Exactly one form of the message is expected per build: a developer build logs the name, any
    // other build logs only the last, nameless line.
    EXPECT_EQ(Logged(LogKind::Log, "Signed in to the game services as Tester."), developer);
    EXPECT_EQ(Logged(LogKind::Log, "Tester"), developer);
    EXPECT_EQ(Logged(LogKind::Log, "Signed in to the game services."), !developer);
}

} // namespace
} // namespace ServicesTests
