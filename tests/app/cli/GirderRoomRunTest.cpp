#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

AppTests::Result RunGirderRoom(const std::string& name, const std::string& seconds, const std::string& script) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-girder-" + name + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    AppTests::Result run = AppTests::Cogmire("run --content " + AppTests::Quoted(content) + " --data " +
                                             AppTests::Quoted(root / "data") + " --level GirderRoom --seconds " +
                                             seconds + " --input " + AppTests::Quoted(content / "scripts" / script));
    fs::remove_all(root);
    return run;
}

// The girder room: the hero takes the girder tool and its charges, places a block, climbs it, places a
// second one beside the top of a wall two units high, climbs that and walks over the wall.
TEST(GirderRoomRunTest, TheHeroClimbsOverTheWallOnBlocksItPlaced) {
    const AppTests::Result run = RunGirderRoom("room", "8", "GirderRoom.txt");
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
    // Each block grew into place and came to rest within a few degrees of upright.
    const std::regex grown(
        R"(\neffect SplittingOfMatterEffect Level/Root/FermaModel/View: activations 1, creation yes, running no, angle to end (\d+\.\d{3})(?=\n))");
    int blocks = 0;
    for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), grown); it != std::sregex_iterator(); ++it) {
        ++blocks;
        EXPECT_LE(std::stof((*it)[1]), 4.0f) << run.out;
    }
    EXPECT_EQ(blocks, 2) << run.out;
    // Both blocks stand whole in their normal mesh, their view made no puff.
    const std::string standing = "\nview FermaView Level/Root/FermaModel/View: state Normal, mesh normal, creation "
                                 "splitting yes, puffs 0, destruction none\n";
    const std::size_t first = run.out.find(standing);
    ASSERT_NE(first, std::string::npos) << run.out;
    EXPECT_NE(run.out.find(standing, first + 1), std::string::npos) << run.out;
}

// The second shot at the block the first one placed takes it back: it splits apart, and its object goes a
// second after it broke.
TEST(GirderRoomRunTest, ABlockTakenBackSplitsApartAndGoes) {
    const AppTests::Result run = RunGirderRoom("back", "5", "GirderRoomTakeBack.txt");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("\ndestroyed during play: ChargeModel x1, FermaGunModel x1, FermaModel x1\n"),
              std::string::npos)
        << run.out;
    std::smatch split;
    ASSERT_TRUE(std::regex_search(
        run.out, split,
        std::regex(R"(\neffect SplittingOfMatterEffect Level/Root/FermaModel/View: activations 2, creation no, running no, angle to end (\d+\.\d{3}), gone at (\d+\.\d{3}) s\n)")))
        << run.out;
    EXPECT_LE(std::stof(split[1]), 4.0f) << run.out;
    // Taken back at 3.2 s of play, removed a second later.
    EXPECT_NEAR(std::stof(split[2]), 4.25f, 0.1f) << run.out;
    // Taken back by the tool, the block's view split it rather than break it.
    EXPECT_TRUE(std::regex_search(
        run.out, std::regex(R"(\nview FermaView Level/Root/FermaModel/View: state Destroying, mesh normal, creation splitting yes, puffs 0, destruction split, gone at \d+\.\d{3} s\n)")))
        << run.out;
}

// A shot into the cell of the girder lock, which takes no block, is refused: the charge stays, and the tool's
// outline gives its one bound track, on the lock's sign, the whole budget and plays it.
TEST(GirderRoomRunTest, ARefusedShotOutlinesTheLock) {
    const AppTests::Result run = RunGirderRoom("refused", "5", "GirderRoomRefused.txt");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("\neffect BlockSetEffect Level/Root/Hero/View/RightHandAnchor/FermaGunViewItem/BlockSet: "
                           "activations 1, tracks bound 1, played 1, track count 60\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\nhero inventory: HairInventoryItem x1, FermaGunInventoryItem x1, ChargeInventoryItem x3\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\ncreated during play: none\n"), std::string::npos) << run.out;
}

} // namespace
