#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

AppTests::Result RunHazardRoom(const std::string& name, const std::string& seconds, const std::string& script) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-hazard-" + name + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    AppTests::Result run = AppTests::Cogmire("run --content " + AppTests::Quoted(content) + " --data " +
                                             AppTests::Quoted(root / "data") + " --level HazardRoom --seconds " +
                                             seconds + " --input " + AppTests::Quoted(content / "scripts" / script));
    fs::remove_all(root);
    return run;
}

// The hazard room: walking right the hero drops into the acid pool ahead and cannot climb out; at 0.5 a
// second its health is gone in two seconds, half a second later it dies, and the level takes its death
// route, which records the death and loads the room again. A run that ends so is no failure. Meanwhile the
// pool shoots its bubbles.
TEST(HazardRoomRunTest, WalkingRightTheHeroDiesInTheAcid) {
    const AppTests::Result run = RunHazardRoom("acid", "8", "WalkRight.txt");
    EXPECT_EQ(run.code, 0) << run.out;
    std::smatch death;
    ASSERT_TRUE(std::regex_search(
        run.out, death,
        std::regex(R"(\nhero died: level time (\d+\.\d{3}) s, last hit Acid 0\.0078125 from AcidModel\n)")))
        << run.out;
    // Start-up before play, the walk to the pool, two seconds in it and the half second of dying.
    const float diedAt = std::stof(death[1]);
    EXPECT_GT(diedAt, 4.0f) << run.out;
    EXPECT_LT(diedAt, 7.0f) << run.out;
    EXPECT_NE(run.out.find("\nroute ReloadingLevelWhenHeroDies: next level HazardRoom, "), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\nlevel record after play: played 5."), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(", deaths 1, "), std::string::npos) << run.out;
    // The pool's timer has it shoot a bubble every two seconds; nothing else is made or destroyed.
    std::smatch made;
    ASSERT_TRUE(std::regex_search(
        run.out, made,
        std::regex(R"(\ncreated during play: AcidBubbleModel x(\d+)\ndestroyed during play: (AcidBubbleModel x\d+, )?HeroModel x1\n)")))
        << run.out;
    EXPECT_GE(std::stoi(made[1]), 2) << run.out;
    // The hero dissolves in the acid's green from the pool: the drop grew from 0.05 for as long as it ran.
    std::smatch acid;
    ASSERT_TRUE(std::regex_search(
        run.out, acid,
        std::regex(R"(\neffect AcidDestructionEffect Level/Root/Hero/View/Figure/Acid: activations 1, )"
                   R"(color \(0\.016, 1\.000, 0\.078, 1\.000\), drop size (\d+\.\d{3}), timer (\d+\.\d{3}), )"
                   R"(params \(-?\d+\.\d{3}, -?\d+\.\d{3}, (\d+\.\d{3}), 0\.200\)\n)")))
        << run.out;
    const float dropSize = std::stof(acid[1]);
    EXPECT_NEAR(dropSize, 0.05f + std::stof(acid[2]), 0.0015f) << run.out;
    EXPECT_GT(dropSize, 0.05f) << run.out;
    EXPECT_EQ(acid[3], acid[1]) << run.out;
}

// Walking left the hero stands in the burner by the wall until its health is gone: it melts from the
// burner's side, its emitter growing at one unit a second, and the room reloads.
TEST(HazardRoomRunTest, WalkingLeftTheHeroMeltsInTheBurner) {
    const AppTests::Result run = RunHazardRoom("burner", "4", "WalkLeft.txt");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_TRUE(std::regex_search(
        run.out, std::regex(R"(\nhero died: level time \d+\.\d{3} s, last hit Fire 0\.015625 from BurnerModel\n)")))
        << run.out;
    std::smatch melting;
    ASSERT_TRUE(std::regex_search(
        run.out, melting,
        std::regex(R"(\neffect MeltingDestructionEffect Level/Root/Hero/View/Figure: activations 1, )"
                   R"(emitter size (\d+\.\d{3}), timer (\d+\.\d{3}), )"
                   R"(params \((-?\d+\.\d{3}), (-?\d+\.\d{3}), (\d+\.\d{3}), 0\.200\)\n)")))
        << run.out;
    const float timer = std::stof(melting[2]);
    EXPECT_GT(timer, 0.0f) << run.out;
    EXPECT_NEAR(std::stof(melting[1]), std::min(timer, 0.6f), 0.0015f) << run.out;
    EXPECT_EQ(melting[5], melting[1]) << run.out;
    // The point of the burner's box (x 0.5 to 1.5) nearest the hero, which stands at the wall left of it.
    EXPECT_EQ(melting[3], "0.500") << run.out;
    EXPECT_EQ(melting[4], "3.500") << run.out;
    EXPECT_NE(run.out.find("\nlevel HazardRoom (2): from "), std::string::npos) << run.out;
}

// Standing, the room shows its hazards as their views left them: the drain, of length 3 and rebuilt when the
// start pulse opens it, shows its first three segments with the cone three below the outlet and the lowest
// shown block cut by 1, every other by 2; the working burner has ramped its flame to 1 with its sound on;
// the wall burner, given no work event, stays silent; the live wires spark around 1; the pool keeps its
// saved transparency; each bubble sounds one of the pool's clips.
TEST(HazardRoomRunTest, StandingTheHazardsShowTheirViews) {
    AppTests::RunFolder folder("hazard-standing");
    const AppTests::Result run = folder.Run("run --level HazardRoom --seconds 3");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("\nview DrainView Level/Root/Drain: liquid Acid, flow 3, segments shown 3, cone at "
                           "(0.000, -3.000, 0.000), cuts (2.000, 2.000, 1.000, 2.000, 2.000, 2.000, 2.000, 2.000)\n"),
              std::string::npos)
        << run.out;
    // The drain's outlet is at height 6 and segment i's centre i + 0.5 below it; hidden segments draw nothing.
    EXPECT_NE(run.out.find("\nrenderer Level/Root/Drain/FlowRoot/Flow0: _Cuts (7.000, 7.000, 6.500, 4.500)\n"
                           "renderer Level/Root/Drain/FlowRoot/Flow1: _Cuts (7.000, 7.000, 5.500, 3.500)\n"
                           "renderer Level/Root/Drain/FlowRoot/Flow2: _Cuts (7.000, 7.000, 4.500, 3.500)\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("Drain/FlowRoot/Flow3"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nview BurnerView Level/Root/Burner: working yes, amount 1.000, sound playing\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\nsound Level/Root/Burner/BurnSound: playing BurnerBurn, "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nrenderer Level/Root/Burner/Flame: _Amount 1.000\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("\nsound Level/Root/WallBurner/"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nview DamagedWiresView Level/Root/Wires: live yes, amount 1.000\n"), std::string::npos)
        << run.out;
    std::smatch sparks;
    ASSERT_TRUE(std::regex_search(run.out, sparks,
                                  std::regex(R"(\nrenderer Level/Root/Wires/Sparks: _Amount (\d+\.\d{3})\n)")))
        << run.out;
    EXPECT_NEAR(std::stof(sparks[1]), 1.0f, 0.3005f) << run.out;
    EXPECT_NE(run.out.find("\nrenderer Level/Root/RadiationPool/Surface: _Transparency 0.000\n"), std::string::npos)
        << run.out;
    // The stopped chopper's blade stands.
    EXPECT_TRUE(std::regex_search(
        run.out, std::regex(R"(\neffect RotateEffect Level/Root/Chopper/Blade: at \(21\.000, 3\.500\), speed 360\.000, )"
                            R"(start -?\d+\.\d{3}, turned 0\.000 over 0\.000 s\n)")))
        << run.out;
    EXPECT_TRUE(std::regex_search(
        run.out, std::regex(R"(\nsound Level/Root/Acid/BubbleSound: (playing|stopped) AcidBubble[012], )")))
        << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

} // namespace
