#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The girder room: the hero takes the girder tool and its charges, places a block, climbs it, places a
// second one beside the top of a wall two units high, climbs that and walks over the wall.
TEST(GirderRoomRunTest, TheHeroClimbsOverTheWallOnBlocksItPlaced) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-girder-room-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run =
        AppTests::Cogmire("run --content " + AppTests::Quoted(content) + " --data " +
                          AppTests::Quoted(root / "data") + " --level GirderRoom --seconds 8 --input " +
                          AppTests::Quoted(content / "scripts" / "GirderRoom.txt"));
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("\ncreated during play: FermaModel x2\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\ndestroyed during play: ChargeModel x1, FermaGunModel x1\n"), std::string::npos)
        << run.out;
    // One charge of the three is left: each block took one.
    EXPECT_NE(run.out.find("\nhero inventory: HairInventoryItem x1, FermaGunInventoryItem x1, ChargeInventoryItem x1\n"),
              std::string::npos)
        << run.out;
    std::smatch hero;
    ASSERT_TRUE(std::regex_search(
        run.out, hero,
        std::regex(R"(\nhero at \((-?\d+\.\d{3}), (-?\d+\.\d{3})\), started at \((-?\d+\.\d{3}), (-?\d+\.\d{3})\), highest y (-?\d+\.\d{3}))")))
        << run.out;
    EXPECT_GT(std::stof(hero[5]) - std::stof(hero[4]), 1.5f) << run.out;
    // Beyond the wall, whose right face is at 11.5.
    EXPECT_GT(std::stof(hero[1]), 11.9f) << run.out;
    fs::remove_all(root);
}

} // namespace
