#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The hero room: the hero starts at (6, 1.5) on the floor, a step one unit high begins at x = 8 to its
// right. Walking right it stops against the step; one-frame jump taps while walking lift it onto the step.
TEST(HeroRoomRunTest, WalkingStopsAtTheStepAndJumpTapsLiftTheHeroOntoIt) {
    struct Case {
        const char* name;
        const char* script;
        float minX;
        float maxX;
        float y;
        int jumps;
    };
    const Case cases[] = {
        {"walking", "0 MoveRight\n", 7.599f, 7.601f, 1.5f, 0},
        {"walking with taps",
         "0 MoveRight\n1 MoveRight+Jump\n1.01 MoveRight\n1.8 MoveRight+Jump\n1.81 MoveRight\n", 9.0f, 22.7f,
         2.5f, 2},
    };
    const fs::path root = fs::temp_directory_path() / ("cogmire-hero-room-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root);
        fs::create_directories(root);
        std::ofstream(root / "input.txt") << c.script;
        const AppTests::Result run = AppTests::Cogmire(
            "run --content " + AppTests::Quoted(fs::path(COGMIRE_SOURCE_DIR) / "content") + " --data " +
            AppTests::Quoted(root / "data") + " --level HeroRoom --seconds 3 --input " +
            AppTests::Quoted(root / "input.txt"));
        ASSERT_EQ(run.code, 0) << run.out;
        std::smatch hero;
        ASSERT_TRUE(std::regex_search(
            run.out, hero,
            std::regex(
                R"(\nhero at \((-?\d+\.\d{3}), (-?\d+\.\d{3})\), started at \(6\.000, 1\.500\), highest y )"
                R"((\d+\.\d{3}), travelled (\d+\.\d{3}), facing right, jumps (\d+), landings (\d+), )"
                R"(sit-downs 0, input on, explored cells 0\n)")))
            << run.out;
        const float x = std::stof(hero[1]);
        EXPECT_GE(x, c.minX) << run.out;
        EXPECT_LE(x, c.maxX) << run.out;
        EXPECT_FLOAT_EQ(std::stof(hero[2]), c.y) << run.out;
        EXPECT_EQ(std::stoi(hero[5]), c.jumps) << run.out;
        EXPECT_EQ(std::stoi(hero[6]), c.jumps) << "each jump lands";
        EXPECT_GT(std::stof(hero[3]), c.jumps > 0 ? 2.6f : 1.499f);
        EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
    }
    fs::remove_all(root);
}

} // namespace
