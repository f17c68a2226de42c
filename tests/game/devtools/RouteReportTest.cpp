#include "support/ShellFixture.h"
#include "game/core/GameContext.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/gameplay/Level.h"
#include "game/devtools/RouteReport.h"
#include "host/services/OfflineAdsMediation.h"
#include "host/services/OfflineRemoteConfigService.h"
#include "host/services/OfflineServicePlatform.h"
#include "nodus/step/Step.h"

#include <cstdio>
#include <sstream>
#include <string>

namespace ShellTests {
namespace {

using Assets::Scripts::DevTools::RouteReport;
using Core::Gameplay::Level;

const Nodus::GuidEx Level01("e4aeb95557a4e6b199375e0b47b62c07");
const std::string NoDoor = "00000000000000000000000000000000";

// The report follows the level play goes on in: after an advert it names the level after the advert, and it
// hears the routes of that level too. The hero walked out of the room's door, so the record holds what the
// camera showed at the observer's depth around the start.
using RouteReportTest = ShellTest;

TEST_F(RouteReportTest, FollowsPlayFromLevelToLevel) {
    Host::OnlineServices::OfflinePlatform().RemoteConfig().SetValue("Ads_TimeWithoutAds", "10");
    MakeEngine([](Host::EngineOptions& options) { options.platformName = "Android"; });
    ApplicationController& application = StartApplication();
    Core::GameContext::Current().Progress().CompleteQuest(Core::CMDefines::Progress::Part1::Glue::Intro);
    Host::OnlineServices::OfflineAds().SetInterstitialReady(true);
    Host::Task<void> load = application.LoadLevel(Level01);
    ASSERT_TRUE(Finish(load));
    auto* level = dynamic_cast<Level*>(application.ActiveLevel());
    ASSERT_NE(level, nullptr);
    while (level->Step()->Time() < 12.5f) level->ManagedFixedUpdate();

    std::ostringstream out;
    RouteReport report(application, out);
    EXPECT_FALSE(report.Poll()) << "no route yet";
    level->PressingOnButtonOfRestart();
    EXPECT_TRUE(report.Pending());
    ASSERT_TRUE(RunUntil([&] { return report.Poll(); }));
    EXPECT_EQ(out.str(), "route PressingOnButtonOfRestart: next level Level01, door " + NoDoor +
                             "; advert shown\n"
                             "level record after play: played 12.500 s, deaths 0, loot 0\n"
                             "level record explored cells: 101 of 800\n"
                             "loaded after the route: Level01\n");

    out.str("");
    // A fresh level: the old one may have been freed and its memory handed to the new one, so its address
    // tells nothing; its clock starts again.
    auto* next = dynamic_cast<Level*>(application.ActiveLevel());
    ASSERT_NE(next, nullptr);
    const float runTime = next->Step()->Time();
    ASSERT_LT(runTime, 12.5f);
    next->GoToHubWhenLevelIsCompleted();
    ASSERT_TRUE(RunUntil([&] { return report.Poll(); }));
    char record[96];
    std::snprintf(record, sizeof record, "played %.3f s, deaths 0, loot 0, best %.3f s", 12.5f + runTime, runTime);
    EXPECT_EQ(out.str(), "route GoToHubWhenLevelIsCompleted: next level Workshop, door " + NoDoor +
                             "; advert not shown\n"
                             "level record after play: " +
                             std::string(record) + "\nlevel record explored cells: 101 of 800\nloaded after the route: Workshop\n");
}

} // namespace
} // namespace ShellTests
