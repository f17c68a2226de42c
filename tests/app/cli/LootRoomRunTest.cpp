#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace LootRoomRunTests {

namespace fs = std::filesystem;

// The loot room walked through: six pieces of loot on the way to the exit, whose walk-in takes the home route;
// in the workshop the hero carries the loot total of the records, and the level terminal has sent its outputs.
TEST(LootRoomRunTest, TheLootOfAPassedLevelIsCarriedInTheWorkshop) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-loot-room-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run = AppTests::Cogmire(
        "run --content " + AppTests::Quoted(content) + " --data " + AppTests::Quoted(root / "data") +
        " --level LootRoom --seconds 9 --input " + AppTests::Quoted(content / "scripts" / "WalkRight.txt"));
    EXPECT_EQ(run.code, 0) << run.out;
    const auto route = run.out.find("\nroute GoToHubWhenLevelIsCompleted: next level Workshop, door ");
    ASSERT_NE(route, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nlevel record after play: played ", route), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(", loot 6, best ", route), std::string::npos) << run.out;
    const auto loaded = run.out.find("\nloaded after the route: Workshop\n", route);
    ASSERT_NE(loaded, std::string::npos) << run.out;
    const auto inventory = run.out.find("\nhero inventory: ", loaded);
    ASSERT_NE(inventory, std::string::npos) << run.out;
    const std::string line = run.out.substr(inventory + 1, run.out.find('\n', inventory + 1) - inventory - 1);
    EXPECT_NE(line.find("EquipmentInventoryItem x6"), std::string::npos) << line;
    EXPECT_NE(run.out.find("\ndestroyed during play: EquipmentModel x6\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nsignal Selector.Off x"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
    fs::remove_all(root);
}

} // namespace LootRoomRunTests
