#include "game/devtools/GameRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace ConcurrentGamesTests {
namespace {

namespace fs = std::filesystem;
using Assets::Scripts::DevTools::GameOptions;
using Assets::Scripts::DevTools::RunGame;

fs::path Content() {
    return fs::path(COGMIRE_SOURCE_DIR) / "content";
}

struct Report {
    int Code = -1;
    std::string Out;
    std::string Err;
};

// A content level played for a few seconds from the walking script, in a data folder of its own, with the
// folder's name and the wall-clock date taken out of the report so that two reports compare whole.
Report Play(const std::string& level, const std::string& folderName) {
    const fs::path data = fs::temp_directory_path() /
                          ("cogmire-concurrent-" + std::to_string(::getpid()) + "-" + folderName);
    fs::remove_all(data);
    GameOptions options;
    options.ContentFolder = Content();
    options.DataFolder = data;
    options.Level = level;
    options.Seconds = 3.0f;
    options.InputScript = fs::path(COGMIRE_SOURCE_DIR) / "content" / "scripts" / "WalkAndJump.txt";
    options.DigestEvery = 64;
    std::ostringstream out;
    std::ostringstream err;
    Report report;
    report.Code = RunGame(options, out, err);
    report.Out = out.str();
    report.Err = err.str();
    // Remote configuration also reports when it was last fetched by the wall clock.
    static const std::regex date(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})");
    for (std::string* text : {&report.Out, &report.Err}) {
        for (std::size_t at = text->find(data.string()); at != std::string::npos; at = text->find(data.string()))
            text->replace(at, data.string().size(), "<data>");
        *text = std::regex_replace(*text, date, "<date>");
    }
    fs::remove_all(data);
    return report;
}

class ConcurrentGamesTest : public ::testing::TestWithParam<const char*> {};

// Each thread plays a game of its own: two at once report exactly what one alone reports, line for line and
// digest for digest, and so does a game played after them on this thread.
TEST_P(ConcurrentGamesTest, TwoGamesAtOnceAndOneAfterThemPlayAlike) {
    const std::string level = GetParam();
    Report first;
    Report second;
    std::thread one([&] { first = Play(level, "one"); });
    std::thread two([&] { second = Play(level, "two"); });
    one.join();
    two.join();
    const Report after = Play(level, "after");

    ASSERT_EQ(after.Code, 0) << after.Out << after.Err;
    ASSERT_NE(after.Out.find("state digest: "), std::string::npos) << after.Out;
    ASSERT_NE(after.Out.find("digest at step 64: "), std::string::npos) << after.Out;
    EXPECT_EQ(first.Code, 0) << first.Err;
    EXPECT_EQ(second.Code, 0) << second.Err;
    EXPECT_EQ(first.Out, after.Out);
    EXPECT_EQ(second.Out, after.Out);
    EXPECT_EQ(first.Err, after.Err);
}

// The run job's first level (empty), the test room, the rooms with machines, routes and deaths, and the room
// whose cockroach draws from a generator of its own.
INSTANTIATE_TEST_SUITE_P(ContentLevels, ConcurrentGamesTest,
                         ::testing::Values("", "Level01", "HazardRoom", "MachineRoom", "RailRoom", "LootRoom",
                                           "PortalRoom", "Workshop", "CrawlerRoom"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param == '\0' ? "FirstLevel" : info.param);
                         });

} // namespace
} // namespace ConcurrentGamesTests
