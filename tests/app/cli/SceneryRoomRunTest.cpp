#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The scenery room: the hero walking right through a trigger starts a timer circuit that hides the through-ledge
// a second later and shows it again a second after that; walking on over the floor of bricks and a props lamp,
// the hero stops at the wall on a crumbling brick,
// which gives way, signals Broken and drops the hero into the pit under it.
TEST(SceneryRoomRunTest, WalkingRightTheCrumblingBrickDropsTheHero) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-scenery-room-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run = AppTests::Cogmire(
        "run --content " + AppTests::Quoted(content) + " --data " + AppTests::Quoted(root / "data") +
        " --level SceneryRoom --seconds 10 --trace-signals --input " +
        AppTests::Quoted(content / "scripts" / "WalkRight.txt"));
    EXPECT_EQ(run.code, 0) << run.out;
    std::smatch entered;
    std::smatch hide;
    std::smatch show;
    ASSERT_TRUE(std::regex_search(run.out, entered, std::regex(R"(\nstep (\d+): Start\.StartOfContact\n)")))
        << run.out;
    std::smatch broken;
    ASSERT_TRUE(std::regex_search(run.out, hide, std::regex(R"(\nstep (\d+): HideLedge\.Signal\n)")))
        << run.out;
    ASSERT_TRUE(std::regex_search(run.out, show, std::regex(R"(\nstep (\d+): ShowLedge\.Signal\n)")))
        << run.out;
    ASSERT_TRUE(std::regex_search(run.out, broken, std::regex(R"(\nstep (\d+): Crumbling\.Broken\n)")))
        << run.out;
    EXPECT_GT(std::stoi(entered[1]), 1) << run.out;
    EXPECT_EQ(std::stoi(hide[1]) - std::stoi(entered[1]), 64) << run.out;
    EXPECT_EQ(std::stoi(show[1]) - std::stoi(hide[1]), 64) << run.out;
    EXPECT_GT(std::stoi(broken[1]), std::stoi(show[1])) << run.out;
    std::smatch hero;
    ASSERT_TRUE(std::regex_search(
        run.out, hero, std::regex(R"(\nhero at \((\d+\.\d+), (\d+\.\d+)\), started at \(3\.000, 3\.500\))")))
        << run.out;
    // At the wall, at the bottom of the pit.
    EXPECT_NEAR(std::stof(hero[1]), 21.6f, 0.01f) << run.out;
    EXPECT_NEAR(std::stof(hero[2]), 1.5f, 0.01f) << run.out;
    EXPECT_NE(run.out.find("\ndestroyed during play: CrumblingBrickModel x1\n"), std::string::npos)
        << run.out;
    // Stepped on, the brick shook and let both its fragment groups fly before it went.
    std::smatch view;
    ASSERT_TRUE(std::regex_search(
        run.out, view,
        std::regex(R"(\nview CrumblingBrickView Level/Root/Crumbling: cause Step, groups 2, flown 2, gone at (\d+\.\d+) s\n)")))
        << run.out;
    for (const char* group : {"Top", "Bottom"})
        EXPECT_NE(run.out.find(std::string("\neffect FragmentsFromExplosionEffect Level/Root/Crumbling/Body/") + group +
                               ": activations 1, "),
                  std::string::npos)
            << run.out;
    std::string shake = "\neffect ShakeEffect Level/Root/Crumbling/Body: state Playing, amount 0.050, activations 1, ";
    shake.append("gone at ").append(view[1].str()).append(" s\n");
    EXPECT_NE(run.out.find(shake),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
    fs::remove_all(root);
}

} // namespace
