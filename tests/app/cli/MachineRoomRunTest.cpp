#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The machine room: walking right the hero passes the trigger that starts the tesla coil ahead, which charges
// for a second and strikes the hero in reach with 0.5 in every step of its attack; the hero dies of it and
// the level takes its death route. A run that ends so is no failure. Meanwhile the spawner under the crane
// makes a crate each second and drops it off its tape until the crates pile up into its drop area, and the
// acid pipe drips.
TEST(MachineRoomRunTest, WalkingRightTheHeroDiesAtTheTeslaCoilWhileTheSpawnerDropsCrates) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-machine-room-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run = AppTests::Cogmire(
        "run --content " + AppTests::Quoted(content) + " --data " + AppTests::Quoted(root / "data") +
        " --level MachineRoom --seconds 6 --input " + AppTests::Quoted(content / "inputs" / "WalkRight.txt"));
    EXPECT_EQ(run.code, 0) << run.out;
    std::smatch death;
    ASSERT_TRUE(std::regex_search(
        run.out, death,
        std::regex(R"(\nhero died: level time (\d+\.\d{3}) s, last hit Electrical 0\.5 from TeslaModel\n)")))
        << run.out;
    // The walk to the trigger, the second of charging and the strike.
    const float diedAt = std::stof(death[1]);
    EXPECT_GT(diedAt, 1.5f) << run.out;
    EXPECT_LT(diedAt, 5.0f) << run.out;
    EXPECT_NE(run.out.find("\nroute ReloadingLevelWhenHeroDies: next level MachineRoom, "), std::string::npos)
        << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(\nsignal NearCoil\.StartOfContact x\d+\n)")))
        << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(\nsignal Coil\.Charged x\d+\n)"))) << run.out;
    EXPECT_TRUE(
        std::regex_search(run.out, std::regex(R"(\ndestroyed during play: AcidBulletModel x\d+, HeroModel x1\n)")))
        << run.out;
    std::smatch crates;
    ASSERT_TRUE(std::regex_search(
        run.out, crates,
        std::regex(R"(\ncreated during play: AcidBulletModel x(\d+), GarbageBriquetteModel x(\d+)\n)")))
        << run.out;
    EXPECT_GE(std::stoi(crates[2]), 2) << run.out;
    EXPECT_GE(std::stoi(crates[1]), 1) << "the pipe drips from the start: " << run.out;
    std::smatch drops;
    ASSERT_TRUE(std::regex_search(run.out, drops, std::regex(R"(\nsignal Spawner\.ObjectDrop x(\d+)\n)")))
        << run.out;
    EXPECT_GE(std::stoi(drops[1]), 2) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
    fs::remove_all(root);
}

} // namespace
