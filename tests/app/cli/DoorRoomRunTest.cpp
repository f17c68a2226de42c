#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace DoorRoomRunTests {

namespace fs = std::filesystem;

// The door room played from its entrance to its exit: the start walks the hero out of the entrance, the
// porch trigger pulls it into the exit, whose walk-in ends the level by the route to Level01's entrance.
TEST(DoorRoomRunTest, WalkingRightLeavesByTheExitForLevel01sEntrance) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-door-room-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run = AppTests::Cogmire(
        "run --content " + AppTests::Quoted(content) + " --data " + AppTests::Quoted(root / "data") +
        " --level DoorRoom --seconds 6 --input " + AppTests::Quoted(content / "inputs" / "WalkRight.txt"));
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string route =
        "\nroute GoToLevelWhenLevelIsCompleted: next level Level01, door d1000000000000000000000000000001;";
    const auto taken = run.out.find(route);
    ASSERT_NE(taken, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(route, taken + 1), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nloaded after the route: Level01\n"), std::string::npos) << run.out;
    for (const char* line : {"\nsignal Begin.EndOfContact x1\n", "\nsignal Porch.StartOfContact x1\n",
                             "\nsignal Exit.WentIn x1\n", "\nsignal Entrance.WentOut x2\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
    fs::remove_all(root);
}

} // namespace DoorRoomRunTests
