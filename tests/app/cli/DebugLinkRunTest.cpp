#include "app/cli/CogmireProgram.h"

#include "support/LinkPeers.h"
#include "support/PngPicture.h"
#include "support/WatchLines.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A game running a level (Level01 unless told) in debug mode on free ports, beside which a watch runs.
struct DebugGame {
    fs::path Root = fs::temp_directory_path() / ("cogmire-debug-link-" + std::to_string(::getpid()));
    std::string StepPort = std::to_string(LinkTests::FreePort());
    std::string PhysicsPort = std::to_string(LinkTests::FreePort());
    std::string MachinesPort = std::to_string(LinkTests::FreePort());
    AppTests::Result Game;
    AppTests::Result Watch;

    DebugGame() { fs::remove_all(Root); }
    ~DebugGame() { fs::remove_all(Root); }

    void Run(const std::string& game, const std::string& watch, const std::string& level = "Level01") {
        const std::string ports =
            " --step-port " + StepPort + " --physics-port " + PhysicsPort + " --machines-port " + MachinesPort;
        std::thread running([&] {
            Game = AppTests::Cogmire("run --content " + AppTests::Quoted(AppTests::ProjectContent()) +
                                     " --data " + AppTests::Quoted(Root / "data") + " --level " + level +
                                     " --debug" + ports + " " + game);
        });
        Watch = AppTests::Cogmire("watch" + ports + " " + watch);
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
                       run.PhysicsPort + ", machines " + run.MachinesPort + "\n"),
              std::string::npos)
        << out;
    std::smatch seen;
    ASSERT_TRUE(std::regex_search(
        out, seen,
        std::regex(R"(\ndebug link: viewers seen: step 1, physics 1, machines 0; steps held (\d+) of (\d+)\n)")))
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
    // The first intro level played before, so that its opening scene leaves the hero the walk.
    run.Run("--seconds 8 --progress Intro.Level1Complete=true --input " +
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
    EXPECT_NE(run.Game.out.find("\ndebug link: viewers seen: step 1, physics 1, machines 0; "),
              std::string::npos)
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

// The state changes a watch printed for the machine it followed, and their count on its last line.
struct FollowedMachine {
    std::string Watching;
    std::vector<std::string> Changes;
    int Counted = -1;
};

FollowedMachine Followed(const WatchLines& lines, const std::string& machine) {
    FollowedMachine followed;
    const std::string prefix = "machine " + machine + ": ";
    for (const std::string& line : lines.Machines) {
        if (line.rfind(prefix + "watching ", 0) == 0)
            followed.Watching = line;
        else if (line.rfind(prefix, 0) == 0)
            followed.Changes.push_back(line.substr(prefix.size()));
    }
    std::smatch seen;
    if (std::regex_search(lines.Last, seen, std::regex(", " + machine + R"( (\d+) state changes$)")))
        followed.Counted = std::stoi(seen[1]);
    return followed;
}

// Two processes: MachineRoom in debug mode, its hero standing clear of the coil, and a watch of its spawner,
// asked for by the level object's name. The spawner's generator asks for a crate every second, so its
// Making layer goes from SpawnWaiting to Spawning and back; the game counts the machine viewer.
TEST(DebugLinkRunTest, AWatchFollowsTheSpawnerOfMachineRoom) {
    DebugGame run;
    run.Run("--seconds 9", "--machine Spawner --seconds 5", "MachineRoom");
    if (run.PortTaken()) GTEST_SKIP() << "a port was taken meanwhile:\n" << run.Game.out;

    EXPECT_EQ(run.Watch.code, 0) << run.Watch.out << run.Watch.err;
    const WatchLines lines = LinkTests::SplitWatchLines(run.Watch.out);
    ASSERT_FALSE(lines.Machines.empty()) << run.Watch.out;
    std::smatch name;
    ASSERT_TRUE(std::regex_match(lines.Machines[0], name,
                                 std::regex(R"(machines: connected: Hero-\d+, .*\b(Spawner-\d+)\b.*)")))
        << lines.Machines[0];
    const FollowedMachine spawner = Followed(lines, name[1]);
    EXPECT_TRUE(std::regex_match(spawner.Watching,
                                 std::regex(R"(machine Spawner-\d+: watching \(id \d+\): Tape in \w+, )"
                                            R"(Making in (SpawnWaiting|Spawning), DropArea in \w+)")))
        << spawner.Watching;
    EXPECT_EQ(spawner.Counted, static_cast<int>(spawner.Changes.size())) << lines.Last;
    std::vector<std::string> making;
    for (const std::string& change : spawner.Changes)
        if (change.rfind("Making -> ", 0) == 0) making.push_back(change);
    ASSERT_GE(making.size(), 2u) << run.Watch.out;
    for (std::size_t i = 0; i < making.size(); ++i) {
        const bool spawning = making[i] == "Making -> Spawning";
        EXPECT_TRUE(spawning || making[i] == "Making -> SpawnWaiting") << making[i];
        if (i > 0) {
            EXPECT_NE(making[i], making[i - 1]) << "the layer goes back and forth";
        }
    }
    EXPECT_TRUE(std::find(making.begin(), making.end(), "Making -> Spawning") != making.end());
    EXPECT_NE(run.Game.out.find("\ndebug link: viewers seen: step 1, physics 1, machines 1; "), std::string::npos)
        << run.Game.out;
    EXPECT_EQ(run.Game.code, 0) << run.Game.out << run.Game.err;
}

// Two processes: Level01's walker, followed by its object's name, is seen in its state and changes it no more
// after its first step.
TEST(DebugLinkRunTest, Level01sWalkerChangesStateOnlyAtItsFirstStep) {
    DebugGame run;
    run.Run("--seconds 6", "--machine Walker --seconds 2");
    if (run.PortTaken()) GTEST_SKIP() << "a port was taken meanwhile:\n" << run.Game.out;

    EXPECT_EQ(run.Watch.code, 0) << run.Watch.out << run.Watch.err;
    const WatchLines lines = LinkTests::SplitWatchLines(run.Watch.out);
    ASSERT_FALSE(lines.Machines.empty()) << run.Watch.out;
    std::smatch name;
    ASSERT_TRUE(std::regex_match(lines.Machines[0], name,
                                 std::regex(R"(machines: connected: Hero-\d+, (Walker-\d+))")))
        << lines.Machines[0];
    const FollowedMachine walker = Followed(lines, name[1]);
    // Its first step took it from Any to Walk; its senses have no states of their own.
    EXPECT_EQ(walker.Watching,
              "machine " + std::string(name[1]) + ": watching (id 2): Motion in Walk, Senses in Any");
    EXPECT_EQ(walker.Changes, std::vector<std::string>{}) << run.Watch.out;
    EXPECT_EQ(walker.Counted, 0) << lines.Last;
    EXPECT_TRUE(std::regex_search(lines.Last, std::regex(R"(, machines 2, Walker-\d+ 0 state changes$)")))
        << lines.Last;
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
        {"run --machines-port 65536 --seconds 0", "--machines-port: '65536' is no port: it takes 0 to 65535"},
        {"watch --machines-port 0", "--machines-port: '0' is no port: it takes 1 to 65535"},
    };
    for (const Case& c : cases) {
        const AppTests::Result result = AppTests::Cogmire(c.arguments);
        EXPECT_NE(result.code, 0) << c.arguments;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << c.arguments << "\n" << result.err;
    }
}

} // namespace
