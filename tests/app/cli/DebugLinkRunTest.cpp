#include "app/cli/CogmireProgram.h"

#include "support/LinkPeers.h"
#include "support/PngPicture.h"
#include "support/WatchLines.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

using LinkTests::WatchLines;

// A game running Level01 in debug mode on free ports, beside which a watch runs.
struct DebugGame {
    fs::path Root = fs::temp_directory_path() / ("cogmire-debug-link-" + std::to_string(::getpid()));
    std::string StepPort = std::to_string(LinkTests::FreePort());
    std::string PhysicsPort = std::to_string(LinkTests::FreePort());
    AppTests::Result Game;
    AppTests::Result Watch;

    DebugGame() { fs::remove_all(Root); }
    ~DebugGame() { fs::remove_all(Root); }

    void Run(const std::string& game, const std::string& watch) {
        std::thread running([&] {
            Game = AppTests::Cogmire("run --content " + AppTests::Quoted(AppTests::ProjectContent()) +
                                     " --data " + AppTests::Quoted(Root / "data") +
                                     " --level Level01 --debug --step-port " + StepPort + " --physics-port " +
                                     PhysicsPort + " " + game);
        });
        Watch = AppTests::Cogmire("watch --step-port " + StepPort + " --physics-port " + PhysicsPort + " " +
                                  watch);
        running.join();
    }
    bool PortTaken() const { return Game.out.find(" server not opened") != std::string::npos; }
};

// Two processes: a game run in debug mode and a watch of it that holds its level for a while. The watch sees
// the level running, held and running again, and the snapshot of the level's bodies; the game reports the
// viewers and the steps it held. Both use free ports rather than the servers' own, which a game running
// beside the tests may hold.
TEST(DebugLinkRunTest, AWatchHoldsAndReleasesTheLevelOfAGameRunningInDebugMode) {
    DebugGame run;
    run.Run("--seconds 14", "--hold --seconds 8");
    if (run.PortTaken()) GTEST_SKIP() << "a port was taken meanwhile:\n" << run.Game.out;

    EXPECT_EQ(run.Watch.code, 0) << run.Watch.out << run.Watch.err;
    const WatchLines lines = LinkTests::SplitWatchLines(run.Watch.out);
    EXPECT_EQ(lines.Step, "step: connected as client 1, work 1\n"
                          "step: work 0\n"
                          "step: work 1\n")
        << run.Watch.err;
    ASSERT_FALSE(lines.Physics.empty()) << run.Watch.out;
    // Nine bodies at the start; the box goes a little later.
    EXPECT_TRUE(std::regex_match(lines.Physics[0], std::regex("physics: connected, snapshot of [89] bodies")))
        << lines.Physics[0];
    EXPECT_TRUE(std::regex_match(
        lines.Last, std::regex(R"(watch ended: step link work 1, physics \d+ steps, \d+ bodies)")))
        << lines.Last;
    const std::string& out = run.Game.out;
    EXPECT_EQ(run.Game.code, 0) << out << run.Game.err;
    EXPECT_NE(out.find("\nlevel asked for: Level01 "), std::string::npos) << out;
    EXPECT_NE(out.find("\ndebug link: listening on 127.0.0.1: step " + run.StepPort + ", physics " +
                       run.PhysicsPort + "\n"),
              std::string::npos)
        << out;
    std::smatch seen;
    ASSERT_TRUE(std::regex_search(
        out, seen,
        std::regex(R"(\ndebug link: viewers seen: step 1, physics 1; steps held (\d+) of (\d+)\n)")))
        << out;
    // Several seconds of holding, at 64 steps a second.
    EXPECT_GT(std::stoi(seen[1]), 64) << out;
    EXPECT_LT(std::stoi(seen[1]), std::stoi(seen[2])) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex(R"(debug link: step server: viewer [0-9a-f-]{36} admitted )"
                                                  R"(from 127\.0\.0\.1:\d+ as client 1\n)")))
        << out;
    EXPECT_NE(out.find("\n0 warnings and errors in the log\n"), std::string::npos) << out;
}

// Two processes: a game whose hero walks right along Level01's floor, and a watch that draws its picture. The
// watch follows the steps once a second; the picture is a PNG whose pixels show the floor (0, 0)-(40, 1) as a
// solid and the hero's trail above it, where their coordinates say.
TEST(DebugLinkRunTest, AWatchDrawsThePictureOfTheLevelWithTheHerosTrail) {
    DebugGame run;
    const fs::path picture = run.Root / "level.png";
    run.Run("--seconds 8 --input " +
                AppTests::Quoted(AppTests::ProjectContent() / "scripts" / "WalkRight.txt"),
            "--seconds 4 --picture " + AppTests::Quoted(picture));
    if (run.PortTaken()) GTEST_SKIP() << "a port was taken meanwhile:\n" << run.Game.out;

    EXPECT_EQ(run.Watch.code, 0) << run.Watch.out << run.Watch.err;
    const WatchLines lines = LinkTests::SplitWatchLines(run.Watch.out);
    EXPECT_EQ(lines.Step, "step: connected as client 1, work 1\n");
    ASSERT_GE(lines.Physics.size(), 3u) << run.Watch.out;
    EXPECT_TRUE(std::regex_match(lines.Physics[0], std::regex("physics: connected, snapshot of [89] bodies")))
        << lines.Physics[0];
    EXPECT_TRUE(std::regex_match(lines.Physics[1],
                                 std::regex(R"(physics: step \d+: \d+ bodies \(\d+ created, \d+ )"
                                            R"(destroyed, \d+ changed, \d+ area casts, \d+ ray casts\))")))
        << lines.Physics[1];
    EXPECT_NE(run.Game.out.find("\ndebug link: viewers seen: step 1, physics 1; "), std::string::npos)
        << run.Game.out;

    const std::optional<PngTests::Picture> png = PngTests::ReadPng(picture);
    ASSERT_TRUE(png.has_value()) << "a PNG at " << picture;
    std::istringstream mapping(png->Texts.at("Mapping"));
    std::string word;
    float scale = 0.0f;
    float left = 0.0f;
    float top = 0.0f;
    mapping >> word >> scale >> word >> left >> word >> top;
    const auto column = [&](float x) { return static_cast<std::uint32_t>(std::floor((x - left) * scale)); };
    const auto row = [&](float y) { return static_cast<std::uint32_t>(std::floor((top - y) * scale)); };
    const std::array<std::uint8_t, 3> solid{140, 140, 140};
    const std::array<std::uint8_t, 3> trail{255, 150, 0};
    EXPECT_EQ(png->At(column(30.0f), row(0.5f)), solid) << "the floor";
    EXPECT_EQ(png->At(column(1.5f), row(0.5f)), solid) << "the floor's left end";
    // The hero walked right from x 3 past x 7: its trail crosses that column above the floor, nowhere below.
    std::vector<float> heights;
    for (std::uint32_t y = 0; y < png->Height; ++y)
        if (png->At(column(7.0f), y) == trail)
            heights.push_back(top - (static_cast<float>(y) + 0.5f) / scale);
    ASSERT_FALSE(heights.empty()) << "the hero's trail";
    for (float height : heights) {
        EXPECT_GT(height, 1.0f);
        EXPECT_LT(height, 3.0f);
    }
}

// Each job refuses a bad value with the option, the value and what it takes.
TEST(DebugLinkRunTest, BadAddressesAndTimesAreRefused) {
    struct Case {
        const char* arguments;
        const char* says;
    };
    const Case cases[] = {
        {"run --debug localhost --seconds 0", "--debug: 'localhost' is no IPv4 address"},
        {"watch --address 1.2.3", "--address: '1.2.3' is no IPv4 address"},
        {"watch --seconds -2", "--seconds: a watch of -2 s cannot be watched: it is negative"},
        {"watch --seconds soon", "--seconds: 'soon' is no number of seconds"},
        {"run --step-port 70000 --seconds 0", "--step-port: '70000' is no port: it takes 0 to 65535"},
        {"watch --step-port 0", "--step-port: '0' is no port: it takes 1 to 65535"},
        {"run --physics-port -1 --seconds 0", "--physics-port: '-1' is no port: it takes 0 to 65535"},
        {"watch --physics-port 65536", "--physics-port: '65536' is no port: it takes 1 to 65535"},
    };
    for (const Case& c : cases) {
        const AppTests::Result result = AppTests::Cogmire(c.arguments);
        EXPECT_NE(result.code, 0) << c.arguments;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << c.arguments << "\n" << result.err;
    }
}

} // namespace
