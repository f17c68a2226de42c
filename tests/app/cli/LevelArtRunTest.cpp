#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Level01's props light the room without real lights: the fake-light manager hands the three point lamps and
// the spot to its kernel with every light off, the bake covers 4 x 2 units at 0.25 a texel, the cone map
// falls off from its centre and the boiling brick's points stay in 0..1.
TEST(LevelArtRunTest, Level01sPropsReplaceTheLightsBakeThemAndBoil) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-level-art-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run =
        AppTests::Cogmire("run --content " + AppTests::Quoted(content) + " --data " +
                          AppTests::Quoted(root / "data") + " --level Level01 --seconds 2.5");
    EXPECT_EQ(run.code, 0) << run.out;
    std::smatch lights;
    ASSERT_TRUE(std::regex_search(
        run.out, lights,
        std::regex(R"(\neffect FakeLightManager Level/Props/FakeLights: agents 4, count 4, dispatches (\d+), lights off 5 of 5\n)")))
        << run.out;
    EXPECT_GT(std::stoi(lights[1]), 140) << run.out;
    std::smatch bake;
    ASSERT_TRUE(std::regex_search(run.out, bake,
                                  std::regex(R"(\neffect BakeLight Level/Props/Bake: map 16 x 8, lights 5, bakes (\d+)\n)")))
        << run.out;
    // The bake runs from the first frame; the kernel from the next, the agents joining at the first one's end.
    EXPECT_EQ(std::stoi(bake[1]), std::stoi(lights[1]) + 1) << run.out;
    EXPECT_NE(run.out.find("\neffect ConeMap Level/Props/Cone: size 64, centre blue 1.000, corner blue 0.000\n"),
              std::string::npos)
        << run.out;
    std::smatch boil;
    ASSERT_TRUE(std::regex_search(
        run.out, boil,
        std::regex(R"(\neffect Boil Level/Props/Brick0: points \((\d\.\d{3}), (\d\.\d{3}), (\d\.\d{3}), (\d\.\d{3})\)\n)")))
        << run.out;
    for (int i = 1; i <= 4; ++i) {
        EXPECT_GE(std::stod(boil[i]), 0.0) << run.out;
        EXPECT_LE(std::stod(boil[i]), 1.0) << run.out;
    }
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
    fs::remove_all(root);
}

} // namespace
