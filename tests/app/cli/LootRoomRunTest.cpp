#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace LootRoomRunTests {

namespace fs = std::filesystem;

AppTests::Result WalkThroughTheLootRoom(const std::string& name) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-loot-room-" + name + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    AppTests::Result run = AppTests::Cogmire(
        "run --content " + AppTests::Quoted(content) + " --data " + AppTests::Quoted(root / "data") +
        " --level LootRoom --seconds 9 --input " + AppTests::Quoted(content / "scripts" / "WalkRight.txt"));
    fs::remove_all(root);
    return run;
}

// The loot room walked through: six pieces of loot on the way to the exit, whose walk-in takes the home route;
// in the workshop the hero carries the loot total of the records, and the level terminal has sent its outputs.
TEST(LootRoomRunTest, TheLootOfAPassedLevelIsCarriedInTheWorkshop) {
    const AppTests::Result run = WalkThroughTheLootRoom("carried");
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
}

// Each of the six pieces taken leaves a pick-up sound, the next clip of the one pass they share, so no clip
// sounds twice running and the first three are the three clips; each piece showed the mesh of its kind, all
// six kinds apart, in the Iron material.
TEST(LootRoomRunTest, EachPieceShowsItsKindAndLeavesTheNextPickUpSound) {
    const AppTests::Result run = WalkThroughTheLootRoom("looks");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string room = run.out.substr(0, run.out.find("\nlevel Workshop (2): from "));
    std::vector<std::string> clips;
    const std::regex pickUp(
        R"(\neffect TakeCollectableEffect Level/Root/TakeCollectable: clip (PickUp\d), played yes, gone at \d+\.\d{3} s(?=\n))");
    for (auto it = std::sregex_iterator(room.begin(), room.end(), pickUp); it != std::sregex_iterator(); ++it)
        clips.push_back((*it)[1]);
    ASSERT_EQ(clips.size(), 6u) << room;
    for (std::size_t i = 1; i < clips.size(); ++i) EXPECT_NE(clips[i], clips[i - 1]) << room;
    EXPECT_EQ(std::set<std::string>(clips.begin(), clips.begin() + 3),
              (std::set<std::string>{"PickUp1", "PickUp2", "PickUp3"}))
        << room;

    std::set<std::string> kinds;
    const std::regex piece(
        R"(\nview EquipmentView Level/Root/Iron\d: type (\w+), cost Iron, mesh (\w+), material Iron, shown yes, gone at \d+\.\d{3} s(?=\n))");
    for (auto it = std::sregex_iterator(room.begin(), room.end(), piece); it != std::sregex_iterator(); ++it) {
        EXPECT_EQ((*it)[2], (*it)[1]) << (*it)[0];
        kinds.insert((*it)[1]);
    }
    EXPECT_EQ(kinds.size(), 6u) << room;
}

} // namespace LootRoomRunTests
