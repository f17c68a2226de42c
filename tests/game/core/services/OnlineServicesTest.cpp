/*
 * Sets the host platform's dependency status, remote values and fetch outcome, starts the online
 * services on them, and reads back the status, the configuration, the events sent and the log. The
 * order matters: what a test sets on the platform has to be there before the services start,
 * because the start is what fetches it. Tests that run several cases in a loop reset the platform
 * first, so that nothing set for one case counts in the next. The two event tests create the
 * services without starting them and compare the recorded events parameter by parameter.
 */
#include "support/ServicesFixture.h"

#include "game/core/services/Analytics.h"
#include "game/core/services/RemoteConfig.h"
#include "host/services/IAnalyticsService.h"
#include "nodus/base/Version.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ServicesTests {
namespace {

using Host::AnalyticsParameter;
using Host::LogKind;
using Mediation = Services::Analytics::TypeOfMediation;

// These three helpers fix the type a value has when it enters the parameter: Int("LevelLoot", 7)
// hands over a std::int64_t and Real("LevelTimeDeath", 3.5) a double, so an expected event states
// the kind of number as well as its value.
AnalyticsParameter Text(std::string name, std::string value) {
    return {std::move(name), std::move(value)};
}
AnalyticsParameter Int(std::string name, std::int64_t value) {
    return {std::move(name), value};
}
// A float argument widens to double without loss, so Real("LevelTimePassing", 12.25f) holds
// exactly 12.25.
AnalyticsParameter Real(std::string name, double value) {
    return {std::move(name), value};
}

using OnlineServices = ServicesTest;

TEST_F(OnlineServices, OfflineStartInitializesAndKeepsEveryDefault) {
    DefaultTemplatesLinker& definitions = LoadDefinitions();
    OnlineServicesWrapper services(definitions);
    // Until InitializeAsync is called there is no task to wait for, and the getter returns an
    // empty one. Callers have to check valid() before they ask how it ended.
    EXPECT_FALSE(services.GetInitializeTask().valid());
    EXPECT_EQ(services.Status(), OnlineServicesStatus::NotInitialized);

    Host::Task<void> start = services.InitializeAsync();
    ASSERT_TRUE(Pump(start));

    // The returned task and the one the wrapper keeps are checked separately, since other code can
    // learn the outcome through the getter alone.
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_TRUE(services.GetInitializeTask().IsCompletedSuccessfully());
    EXPECT_EQ(services.Status(), OnlineServicesStatus::Initialized);
    const Services::RemoteConfig& config = services.RemoteConfig();
    EXPECT_EQ(config.TimeWithoutAds(), 300);
    EXPECT_EQ(config.MinVersion(), Nodus::Version("1.0.0.0"));
    EXPECT_EQ(config.NewVersion(), Nodus::Version("1.0.0.0"));
    EXPECT_FALSE(config.CollectLevelInformation("Level01"));
    // A fetch that brings no values still counts as completed. The defaults above come from absent
    // keys, not from a failure.
    EXPECT_TRUE(Logged(LogKind::Log, "Fetch completed successfully."));
    EXPECT_TRUE(Logs(LogKind::Exception).empty());
}

// The remote values are there, but a failed dependency check means they are never fetched, and analytics
// stays silent for the run.
TEST_F(OnlineServices, MissingDependenciesEndInErrorWithDefaultsAndSilentAnalytics) {
    // Both values differ from the defaults, true against false and 60 against 300, so a fetch that
    // took place after all would show in the checks below.
    Platform().RemoteConfig().SetValue("LI_Level01", "true");
    Platform().RemoteConfig().SetValue("Ads_TimeWithoutAds", "60");
    Platform().SetDependencyStatus(Host::DependencyStatus::UnavailableMissing);

    auto services = StartServices(LoadDefinitions());

    EXPECT_EQ(services->Status(), OnlineServicesStatus::Error);
    // The whole list is compared, so a second exception in the log would fail the test as well.
    EXPECT_EQ(LogTexts(LogKind::Exception),
              std::vector<std::string>{"Could not resolve all service dependencies: UnavailableMissing."});
    EXPECT_FALSE(services->RemoteConfig().CollectLevelInformation("Level01"));
    EXPECT_EQ(services->RemoteConfig().TimeWithoutAds(), 300);

    // One level event and two advert events cover both families. Neither leaves an event or even
    // an "Analytics:" log line behind, although the calls themselves stay allowed after the error.
    services->Analytics().LevelStart(Nodus::Version("1.0.1.2"), "Level01", true);
    services->Analytics().InterstitialOpening(Mediation::Standard);
    services->Analytics().InterstitialRevenue(Mediation::Standard, 0.5);
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(Logged(LogKind::Log, "Analytics:"));
}

// A fetch that fails is milder than a missing dependency: the status still becomes Initialized,
// nothing is logged as an exception, and the spacing stays at 300 although the platform offers 60.
TEST_F(OnlineServices, FailedFetchKeepsInitializedWithDefaults) {
    struct Case {
        // Empty means that no failure reason is set; the cancelled case uses this together with
        // the flag below.
        std::optional<Host::FetchFailureReason> failure;
        bool canceled;
        // Lines that must all appear in the log. The throttled one stops after "until ", which
        // leaves the rest of that line out of the comparison.
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases{
        {Host::FetchFailureReason::Error, false, {"Fetch encountered an error.", "Fetch failed for unknown reason."}},
        {Host::FetchFailureReason::Throttled, false, {"Fetch encountered an error.", "Fetch throttled until "}},
        {Host::FetchFailureReason::Invalid, false, {"Fetch encountered an error."}},
        // A cancelled fetch leaves the service's status pending.
        {std::nullopt, true, {"Fetch canceled.", "Latest Fetch call still pending."}},
    };
    DefaultTemplatesLinker& definitions = LoadDefinitions();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Host::OnlineServices::Reset();
        {
            // Without clearing, "Fetch encountered an error." from the first case would satisfy
            // the second. The inner braces release the mutex before the services start and log
            // again.
            std::lock_guard lock(mLogMutex);
            mLogs.clear();
        }
        Platform().RemoteConfig().SetValue("Ads_TimeWithoutAds", "60");
        Platform().RemoteConfig().SetFetchFailure(cases[i].failure);
        Platform().RemoteConfig().SetFetchCanceled(cases[i].canceled);

        auto services = StartServices(definitions);

        EXPECT_EQ(services->Status(), OnlineServicesStatus::Initialized) << "case " << i;
        EXPECT_EQ(services->RemoteConfig().TimeWithoutAds(), 300) << "case " << i;
        for (const std::string& line : cases[i].logged) EXPECT_TRUE(Logged(LogKind::Log, line)) << line;
        // The absence of this line shows that the remote values were not applied, which the
        // unchanged 300 alone would not explain.
        EXPECT_FALSE(Logged(LogKind::Log, "Remote data loaded and ready")) << "case " << i;
        EXPECT_TRUE(Logs(LogKind::Exception).empty()) << "case " << i;
    }
}

// In a key the word Sharp stands for '#': LI_HubSharp2 reaches the level Hub#2, while LI_SharpRoom
// does not reach the level that is really called SharpRoom.
TEST_F(OnlineServices, RemoteKeysSwitchCatalogueLevelsOnly) {
    // The duplicate ends the filling: "After" never gets a switch.
    DefaultTemplatesLinker& definitions =
        LoadDefinitions({"Level01", "Hub#2", "SharpRoom", "Dup", "Dup", "After"});
    // All the keys carry "true", so a false in the table below comes from the matching of names
    // and not from the value.
    for (const char* key : {"LI_Level01", "LI_HubSharp2", "LI_SharpRoom", "LI_Dup", "LI_After", "LI_Nowhere"})
        Platform().RemoteConfig().SetValue(key, "true");

    auto services = StartServices(definitions);

    // Nowhere has a key but no place in the catalogue, and level01 differs from Level01 in case;
    // both stay off. Dup is on because its first entry was added before the second one ended the
    // filling.
    const std::vector<std::pair<std::string, bool>> expected{
        {"Level01", true}, {"Hub#2", true},    {"SharpRoom", false}, {"Dup", true},
        {"After", false},  {"Nowhere", false}, {"level01", false},
    };
    for (const auto& [level, on] : expected)
        EXPECT_EQ(services->RemoteConfig().CollectLevelInformation(level), on) << level;
    EXPECT_TRUE(Logged(LogKind::Exception, "An item with the same key has already been added. Key: Dup"));
}

// The remote values fall into three groups: minimum version, newest version and advert spacing.
// The cases show what each accepts and that a fault in one leaves the others working.
TEST_F(OnlineServices, RemoteVersionsAndAdvertSpacingApplyPerGroup) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> values;
        Nodus::Version minVersion;
        Nodus::Version newVersion;
        std::int32_t timeWithoutAds;
        // A value that cannot be read, such as "soon" or "1.2.3", is logged as an exception. A
        // spacing that reads as a number but lies out of range gives a warning instead, which the
        // next field expects.
        bool failureLogged;
        bool spacingRefused = false;
    };
    const Nodus::Version defaults("1.0.0.0");
    const std::vector<Case> cases{
        {{{"MinVersion_Android", "1.0.2.5"}, {"NewVersion_Android", "3.4"}, {"Ads_TimeWithoutAds", "0"}},
         Nodus::Version("2.5"),
         Nodus::Version("3.4"),
         0,
         false},
        // The rest of a key is compared exactly.
        {{{"MinVersion_android", "1.0.2.5"}, {"Ads_timeWithoutAds", "10"}, {"Ads_TimeWithoutAdsX", "10"}},
         defaults,
         defaults,
         300,
         false},
        // A spacing outside a day, negative or beyond 32 bits, is refused and the earlier one kept.
        {{{"Ads_TimeWithoutAds", "86400"}}, defaults, defaults, 86400, false},
        {{{"Ads_TimeWithoutAds", "86401"}}, defaults, defaults, 300, false, true},
        {{{"Ads_TimeWithoutAds", "-5"}}, defaults, defaults, 300, false, true},
        {{{"Ads_TimeWithoutAds", "8589934592"}}, defaults, defaults, 300, false, true},
        {{{"Ads_TimeWithoutAds", "4294967306"}}, defaults, defaults, 300, false, true},
        {{{"Ads_TimeWithoutAds", "-4294967297"}}, defaults, defaults, 300, false, true},
        // A bad version ends its own group only: the newest version and the spacing still apply.
        {{{"MinVersion_Android", "1.2.3"}, {"NewVersion_Android", "1.0.3.0"}, {"Ads_TimeWithoutAds", "45"}},
         defaults,
         Nodus::Version("3.0"),
         45,
         true},
        {{{"MinVersion_Android", "1.0.2.0"}, {"MinVersion_Standalone", "1.0.x.0"}},
         Nodus::Version("2.0"),
         defaults,
         300,
         true},
        {{{"Ads_TimeWithoutAds", "soon"}}, defaults, defaults, 300, true},
    };
    DefaultTemplatesLinker& definitions = LoadDefinitions();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Host::OnlineServices::Reset();
        {
            std::lock_guard lock(mLogMutex);
            mLogs.clear();
        }
        for (const auto& [key, value] : cases[i].values) Platform().RemoteConfig().SetValue(key, value);

        auto services = StartServices(definitions);

        const Services::RemoteConfig& config = services->RemoteConfig();
        EXPECT_EQ(config.MinVersion(), cases[i].minVersion) << "case " << i;
        EXPECT_EQ(config.NewVersion(), cases[i].newVersion) << "case " << i;
        EXPECT_EQ(config.TimeWithoutAds(), cases[i].timeWithoutAds) << "case " << i;
        // Compared in both directions: a readable set of values must log no exception, and a
        // refused spacing must not log one either.
        EXPECT_EQ(!Logs(LogKind::Exception).empty(), cases[i].failureLogged) << "case " << i;
        EXPECT_EQ(Logged(LogKind::Warning, "Remote Ads_TimeWithoutAds of "), cases[i].spacingRefused)
            << "case " << i;
        // None of the bad values fails the start; the services come up with whatever could be
        // applied.
        EXPECT_EQ(services->Status(), OnlineServicesStatus::Initialized) << "case " << i;
    }
}

// Each platform reads its own minimum, and none where the configuration named none for it; a version that
// fails to read names none either.
TEST_F(OnlineServices, EachPlatformReadsItsOwnMinimumVersion) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> values;
        const char* platform;
        // Empty where the platform has no minimum of its own, a difference that MinVersion()
        // cannot express because it falls back to 1.0.0.0.
        std::optional<Nodus::Version> minimum;
    };
    // Three different minimums, so that reading the wrong platform's key gives a wrong number
    // instead of passing by chance.
    const std::vector<std::pair<std::string, std::string>> all{
        {"MinVersion_Android", "1.0.2.0"}, {"MinVersion_iOS", "1.0.3.0"}, {"MinVersion_Standalone", "99.0"}};
    // The platform name is not always the key's ending: iPhone reads MinVersion_iOS, while
    // Headless and WindowsPlayer both read MinVersion_Standalone.
    const std::vector<Case> cases{
        {all, "Android", Nodus::Version("2.0")},
        {all, "iPhone", Nodus::Version("3.0")},
        {all, "Headless", Nodus::Version("99.0")},
        {all, "WindowsPlayer", Nodus::Version("99.0")},
        {{{"MinVersion_Android", "1.0.2.0"}}, "Headless", std::nullopt},
        {{{"MinVersion_Android", "1.0.2.0"}}, "iPhone", std::nullopt},
        {{{"MinVersion_Standalone", "99.0"}}, "Android", std::nullopt},
        {{{"MinVersion_Standalone", "1.x"}}, "Headless", std::nullopt},
        {{}, "Android", std::nullopt},
    };
    DefaultTemplatesLinker& definitions = LoadDefinitions();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The log is left as it is between these cases because nothing here is checked against it.
        Host::OnlineServices::Reset();
        for (const auto& [key, value] : cases[i].values) Platform().RemoteConfig().SetValue(key, value);
        auto services = StartServices(definitions);
        EXPECT_EQ(services->RemoteConfig().MinVersionOf(cases[i].platform), cases[i].minimum)
            << "case " << i << " on " << cases[i].platform;
    }
}

// Before the start has ended the events go to the service anyway.
TEST_F(OnlineServices, LevelEventsSendTheirParametersInOrder) {
    OnlineServicesWrapper services(LoadDefinitions());
    Services::Analytics& analytics = services.Analytics();
    const Nodus::Version version("1.0.1.20");

    analytics.LevelStart(version, "C#3", true);
    analytics.LevelPassed(version, "C#3", 12.25f, 7, false);
    analytics.LevelDeath(version, "C#3", 3.5f);
    analytics.LevelProgress(version, "C#3", 2.0f, "Crate", Nodus::Vector2f(1.5f, -2.0f));
    analytics.LevelRestart(version, "C#3");
    analytics.LevelLeave(version, "C#3");

    // These two parameters lead all the level events. The version is sent in full, and '#' in the
    // level name is written as Sharp, so C#3 is sent as CSharp3.
    const std::vector<AnalyticsParameter> level{Text("Version", "1.0.1.20"), Text("LevelName", "CSharp3")};
    // Works on a copy, so the shared parameters stay unchanged for the next event.
    auto with = [&](std::vector<AnalyticsParameter> more) {
        std::vector<AnalyticsParameter> all = level;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // Passing and death send their time twice, once under their own name and once under
    // LevelTimeDeathOrPassing, which joins the two; progress sends its time once. Flags travel as
    // 1 or 0. The times are exact in binary, so comparing them with == is sound.
    const std::vector<std::vector<AnalyticsParameter>> expected{
        with({Int("LevelStart", 1), Int("LevelStartedForFirstTime", 1)}),
        with({Int("LevelPassed", 1), Real("LevelTimePassing", 12.25f),
              Real("LevelTimeDeathOrPassing", 12.25f), Int("LevelLoot", 7),
              Int("LevelPassedForFirstTime", 0)}),
        with({Int("LevelDeath", 1), Real("LevelTimeDeath", 3.5), Real("LevelTimeDeathOrPassing", 3.5)}),
        with({Int("LevelProgress", 1), Real("LevelTimeProgress", 2.0),
              Text("LevelProgressObject", "Crate{1.5;-2}")}),
        with({Int("LevelRestart", 1)}),
        with({Int("LevelLeave", 1)}),
    };
    // Has to stop the test on a mismatch, since the loop indexes the events by the expected count.
    ASSERT_EQ(Events().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Events()[i].Name, "LevelsInformation");
        EXPECT_EQ(Events()[i].Parameters, expected[i]) << "event " << i;
    }
    // The log names the scene as it is.
    EXPECT_TRUE(Logged(LogKind::Log, "Analytics: C#3, LevelPassed, LevelTimePassing 12.25"));
    // Numbers are written without trailing zeros, so 2.0f appears as 2 and the position (1.5,
    // -2.0) as {1.5;-2}, in the log as in the event.
    EXPECT_TRUE(
        Logged(LogKind::Log,
               "Analytics: C#3, LevelProgress, LevelTimeProgress 2, LevelProgressObject Crate{1.5;-2}"));
}

// The mediation is sent as text ahead of the event's own parameter, and revenue carries its amount
// where a click carries 1.
TEST_F(OnlineServices, AdvertEventsNameTheirMediation) {
    OnlineServicesWrapper services(LoadDefinitions());

    services.Analytics().InterstitialClicked(Mediation::Standard);
    services.Analytics().InterstitialRevenue(Mediation::Alternative, 0.25);

    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[0].Name, "InterstitialInformation");
    EXPECT_EQ(Events()[0].Parameters,
              (std::vector<AnalyticsParameter>{Text("InterstitialMediation", "Standard"),
                                               Int("InterstitialClicked", 1)}));
    EXPECT_EQ(Events()[1].Parameters,
              (std::vector<AnalyticsParameter>{Text("InterstitialMediation", "Alternative"),
                                               Real("InterstitialRevenue", 0.25)}));
    // A click is logged by name alone, without the 1 it sends; revenue is logged with its amount.
    EXPECT_TRUE(Logged(LogKind::Log, "Analytics: InterstitialInformation, Standard, InterstitialClicked"));
    EXPECT_TRUE(
        Logged(LogKind::Log, "Analytics: InterstitialInformation, Alternative, InterstitialRevenue 0.25"));
}

} // namespace
} // namespace ServicesTests
