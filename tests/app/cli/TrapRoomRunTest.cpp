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

// Standing, each belt's texture scrolls at its conveyor's surface speed and sounds while it works (both read
// when the views start, the belts having set their speed before); the launch pad's renderer box is raised by
// its longest column over its initial top and stays so while the column retracts; the turning ledge rests
// closed.
TEST(TrapRoomRunTest, TheBeltsAndThePadShowWhatTheirModelsDo) {
    AppTests::RunFolder folder("trap-room-views");
    const AppTests::Result run = folder.Run("run --level TrapRoom --seconds 8");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    std::smatch conveyor;
    ASSERT_TRUE(std::regex_search(run.out, conveyor,
                                  std::regex(R"(\nconveyor Conveyor: surface speed (-?\d+\.\d+) \(working\)\n)")))
        << run.out;
    for (const char* belt : {"Conveyor", "CrateBelt"}) {
        SCOPED_TRACE(belt);
        EXPECT_NE(run.out.find(std::string("\nview TransporterView Level/Root/") + belt + ": speed value " +
                               conveyor[1].str() + ", sound playing\n"),
                  std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find(std::string("\nsound Level/Root/") + belt + "/WorkSound: playing BeltWork, "),
                  std::string::npos)
            << run.out;
    }
    std::smatch pad;
    ASSERT_TRUE(std::regex_search(run.out, pad,
                                  std::regex(R"(\nlaunch pad LaunchPad: launches 1, longest column (\d+\.\d+)\n)")))
        << run.out;
    std::smatch view;
    ASSERT_TRUE(std::regex_search(
        run.out, view,
        std::regex(R"(\nview JumperView Level/Root/LaunchPad: clip MoveDown at (\d+\.\d+), bounds top (\d+\.\d+), initial top (\d+\.\d+)\n)")))
        << run.out;
    EXPECT_FLOAT_EQ(std::stof(view[1]), 1.0f) << "fully retracted";
    EXPECT_NEAR(std::stof(view[2]), std::stof(view[3]) + std::stof(pad[1]), 0.0011f) << run.out;
    EXPECT_GT(std::stof(pad[1]), 0.0f);
    EXPECT_NE(run.out.find("\nview TurnLedgeView Level/Root/TurnLedge: state Closed, clip at 1.000, "),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

} // namespace
