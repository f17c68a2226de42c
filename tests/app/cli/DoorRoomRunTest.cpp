#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace DoorRoomRunTests {

namespace fs = std::filesystem;

// Level01's entrance, the door the route names.
constexpr float DoorX = 3.0f;

// The door room played from its entrance to its exit: the start walks the hero out of the entrance, the
// porch trigger pulls it into the exit, whose walk-in ends the level by the route to Level01's entrance;
// play goes on in Level01, whose hero walks out of the door the route stored.
TEST(DoorRoomRunTest, WalkingRightLeavesByTheExitForLevel01sEntrance) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-door-room-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run = AppTests::Cogmire(
        "run --content " + AppTests::Quoted(content) + " --data " + AppTests::Quoted(root / "data") +
        " --level DoorRoom --seconds 8 --input " + AppTests::Quoted(content / "scripts" / "WalkRight.txt"));
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string route =
        "\nroute GoToLevelWhenLevelIsCompleted: next level Level01, door d1000000000000000000000000000001;";
    const auto taken = run.out.find(route);
    ASSERT_NE(taken, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(route, taken + 1), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nloaded after the route: Level01\n"), std::string::npos) << run.out;
    // A section per level: the door room's, then Level01's, each with its own signals.
    const std::vector<std::string> sections = AppTests::Sections(run.out);
    ASSERT_GE(sections.size(), 4u) << run.out;
    const std::string& doorRoom = sections[1];
    const std::string& level01 = sections[2];
    EXPECT_EQ(doorRoom.rfind("level DoorRoom (1): from 0.000 s\n", 0), 0u) << run.out;
    EXPECT_EQ(level01.rfind("level Level01 (2): from ", 0), 0u) << run.out;
    EXPECT_NE(doorRoom.find(route), std::string::npos) << run.out;
    for (const char* line : {"\nsignal Begin.EndOfContact x1\n", "\nsignal Porch.StartOfContact x1\n",
                             "\nsignal Exit.WentIn x1\n", "\nsignal Entrance.WentOut x1\n"})
        EXPECT_NE(doorRoom.find(line), std::string::npos) << line << run.out;
    EXPECT_NE(level01.find("\nsignal Entrance.WentOut x1\n"), std::string::npos) << run.out;
    // The record the route left holds the cells the hero saw on its way.
    std::smatch explored;
    ASSERT_TRUE(std::regex_search(run.out, explored, std::regex(R"(\nlevel record explored cells: (\d+) of (\d+)\n)")))
        << run.out;
    EXPECT_GT(std::stoi(explored[1]), 0) << run.out;
    EXPECT_LT(std::stoi(explored[1]), std::stoi(explored[2])) << run.out;

    // Each walk keeps the hero's input off from its first frame to its last; the hero comes out with input
    // on. Each level's walks are in its section.
    for (
        const char* walk :
        {R"(\nhero door walk: WentOutTheDoor Entrance-\d+ in DoorRoom at 0\.000 s, ended at 0\.\d+ s, input off\n)",
         R"(\nhero door walk: WentInTheDoor Exit-\d+ in DoorRoom at \d\.\d+ s, ended at \d\.\d+ s, input off\n)"})
        EXPECT_TRUE(std::regex_search(doorRoom, std::regex(walk))) << walk << run.out;
    const std::string& after = level01;
    EXPECT_TRUE(std::regex_search(
        after,
        std::regex(
            R"(\nhero door walk: WentOutTheDoor Entrance-\d+ in Level01 at 0\.000 s, ended at 0\.\d+ s, input off\n)")))
        << run.out;
    // The hero lines are Level01's: its hero came out of the stored door (at x 3) and walked on.
    std::smatch hero;
    ASSERT_TRUE(std::regex_search(after, hero, std::regex(R"(\nhero at \(([-\d.]+), [-\d.]+\), started at \(([-\d.]+), [-\d.]+\).*, input on, )")))
        << run.out;
    EXPECT_NEAR(std::stof(hero[2]), DoorX, 1.0) << run.out;
    EXPECT_GT(std::stof(hero[1]), std::stof(hero[2])) << run.out;
    EXPECT_NE(after.find("\nhero interaction: WentOutTheDoor with Entrance-"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
    fs::remove_all(root);
}

} // namespace DoorRoomRunTests
