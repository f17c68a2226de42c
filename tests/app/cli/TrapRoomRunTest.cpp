#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The trap room without input: the conveyor carries the hero right onto the launch pad, which waits a second,
// runs its column out by 2 and throws the hero up; the fan's column above the pad blows it right onto the
// ledge, whose top is 4 above the belt. Under the ledge a crate placed at rest on a second belt is carried off
// its end (x 18) onto the floor.
TEST(TrapRoomRunTest, TheConveyorAndTheLaunchPadPutTheHeroOnTheLedge) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-trap-room-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run = AppTests::Cogmire("run --content " + AppTests::Quoted(content) + " --data " +
                                                   AppTests::Quoted(root / "data") + " --level TrapRoom --seconds 6");
    EXPECT_EQ(run.code, 0) << run.out;
    std::smatch hero;
    ASSERT_TRUE(std::regex_search(
        run.out, hero,
        std::regex(R"(\nhero at \((\d+\.\d+), (\d+\.\d+)\), started at \((\d+\.\d+), (\d+\.\d+)\), highest y (\d+\.\d+), .*jumps 0, landings 1,)")))
        << run.out;
    // Standing on the ledge (x 9.5 .. 16.5, top 6), past the pad (x 8 .. 9).
    EXPECT_GT(std::stof(hero[1]), 9.5f) << run.out;
    EXPECT_LT(std::stof(hero[1]), 16.5f) << run.out;
    EXPECT_NEAR(std::stof(hero[2]), 6.5f, 0.01f) << run.out;
    EXPECT_NEAR(std::stof(hero[4]), 2.5f, 0.01f) << run.out;
    EXPECT_GT(std::stof(hero[5]) - std::stof(hero[4]), 2.5f) << run.out;
    EXPECT_NE(run.out.find("\nlaunch pad LaunchPad: launches 1, longest column 2.000\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\nconveyor Conveyor: surface speed 1.500 (working)\n"), std::string::npos) << run.out;
    std::smatch crate;
    ASSERT_TRUE(std::regex_search(
        run.out, crate,
        std::regex(R"(\nmob CrateOnBelt \(GarbageBriquetteModel\): from \(14\.500, 2\.500\) to \((\d+\.\d+), (\d+\.\d+)\), turns 0, alive\n)")))
        << run.out;
    EXPECT_GT(std::stof(crate[1]), 18.0f) << "off the belt's end";
    EXPECT_NEAR(std::stof(crate[2]), 1.5f, 0.01f) << "on the floor";
    EXPECT_NE(run.out.find("\ncreated during play: none\ndestroyed during play: none\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
    // Nothing stands on the spikes, so their attack clip keeps its own pace; the fan's blades turn all along.
    EXPECT_NE(run.out.find("\nview SpikesView Level/Root/Spikes: attacks 0, attack clip speed 1.000 for length 0.500\n"),
              std::string::npos)
        << run.out;
    EXPECT_TRUE(std::regex_search(
        run.out, std::regex(R"(\neffect RotateEffect Level/Root/Fan/Blades: at \(1\.500, 7\.000\), speed 720\.000, )")))
        << run.out;
    // The idle mine beeps once every 3 s, 192 fixed steps, from its first step.
    std::smatch mine;
    ASSERT_TRUE(std::regex_search(
        run.out, mine,
        std::regex(R"(\nview MineView Level/Root/Mine: steps (\d+), beeps (\d+), period 3\.000, countdown no\n)")))
        << run.out;
    EXPECT_GT(std::stoi(mine[1]), 192) << run.out;
    EXPECT_EQ(std::stoi(mine[2]), std::stoi(mine[1]) / 192) << run.out;
    EXPECT_TRUE(std::regex_search(
        run.out, std::regex(R"(\nsound Level/Root/Mine/BeepSound: (playing|stopped) MineBeep, )")))
        << run.out;
    fs::remove_all(root);
}

} // namespace
