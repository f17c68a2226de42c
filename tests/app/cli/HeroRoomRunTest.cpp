/*
 * Runs the program on the HeroRoom level with scripted input and checks the report it prints. Each
 * test writes its script to a temporary folder, plays a fixed number of seconds through
 * AppTests::Cogmire, then picks numbers out of run.out with regular expressions. The first test
 * checks where the hero ends up, the second its view, sounds and idle scenes, the third the effect
 * lines against the hero lines of the same run. The patterns spell out the report's wording and
 * three-decimal format, so a change to either has to be made here too.
 */
#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>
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
    // Against the step the hero's x must come to 7.6, which is 0.4 short of the step's face at 8.
    // With taps it must be past x = 9 and resting at y = 2.5, one unit above its starting 1.5.
    const Case cases[] = {
        {"walking", "0 MoveRight\n", 7.599f, 7.601f, 1.5f, 0},
        {"walking with taps",
         "0 MoveRight\n1 MoveRight+Jump\n1.01 MoveRight\n1.8 MoveRight+Jump\n1.81 MoveRight\n", 9.0f, 22.7f,
         2.5f, 2},
    };
    const fs::path root = fs::temp_directory_path() / ("cogmire-hero-room-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share this folder, so it is emptied first and neither run finds the data the
        // other saved. Removing a folder that isn't there is no error.
        fs::remove_all(root);
        fs::create_directories(root);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the script before the program reads it.
        std::ofstream(root / "input.txt") << c.script;
        const AppTests::Result run = AppTests::Cogmire(
            "run --content " + AppTests::Quoted(fs::path(COGMIRE_SOURCE_DIR) / "content") + " --data " +
            AppTests::Quoted(root / "data") + " --level HeroRoom --seconds 3 --input " +
            AppTests::Quoted(root / "input.txt"));
        ASSERT_EQ(run.code, 0) << run.out;
        std::smatch hero;
        // Asserted rather than expected, since the groups below hold nothing without a match. They
        // are x, y, highest y, distance travelled, jumps and landings; the start point and the
        // zero sit-downs are fixed text that every case must print.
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
        // A jumping hero must rise above its resting height of 2.5 on the step. Without jumps the
        // bound lies just under 1.5, so that a highest y of exactly 1.500 passes the strict
        // comparison.
        EXPECT_GT(std::stof(hero[3]), c.jumps > 0 ? 2.6f : 1.499f);
        EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
    }
    fs::remove_all(root);
}

// The hero's view after play in the same room: at rest the jump phase is 1 and the shadow full, and a long
// stand plays an idle scene; with jump taps each jump sounds, never the same clip twice running, and each
// landing on the concrete step or floor sounds of concrete, a fast one with dust.
TEST(HeroRoomRunTest, TheViewSoundsEachJumpAndLandingAndCastsAFullShadowAtRest) {
    struct Case {
        const char* name;
        const char* script;
        int jumps;
        int seconds;
        bool idleScene;
    };
    const Case cases[] = {
        {"at rest", "0 None\n", 0, 5, false},
        {"a long stand", "0 None\n", 0, 14, true},
        {"walking with taps",
         "0 MoveRight\n1 MoveRight+Jump\n1.01 MoveRight\n1.8 MoveRight+Jump\n1.81 MoveRight\n3 MoveRight+Jump\n"
         "3.01 MoveRight\n",
         3, 5, false},
    };
    const fs::path root = fs::temp_directory_path() / ("cogmire-hero-view-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root);
        fs::create_directories(root);
        std::ofstream(root / "input.txt") << c.script;
        const AppTests::Result run = AppTests::Cogmire(
            "run --content " + AppTests::Quoted(fs::path(COGMIRE_SOURCE_DIR) / "content") + " --data " +
            AppTests::Quoted(root / "data") + " --level HeroRoom --seconds " + std::to_string(c.seconds) + " --input " +
            AppTests::Quoted(root / "input.txt"));
        ASSERT_EQ(run.code, 0) << run.out;
        std::smatch view;
        // Only groups 4 and 5 are read later. The first three accept either value, as the walking
        // case may end in any of those states.
        ASSERT_TRUE(std::regex_search(
            run.out, view,
            std::regex(R"(\nhero view: Jumping (true|false), Moving (true|false), Pushing (true|false), )"
                       R"(Freefall false, Sitting false, ManualJumpParameter (\d\.\d{3}), )"
                       R"(BodyNormLocalSpeedX (\d\.\d{3}), IsRight 1\.000, hands 0\n)")))
            << run.out;
        std::smatch sounds;
        ASSERT_TRUE(std::regex_search(run.out, sounds,
                                      std::regex(R"(\nhero sounds: jump sounds (\d+) \(([^)]*)\), landing sounds )"
                                                 R"((\d+) \(concrete (\d+), metal 0\), head hits 0\n)")))
            << run.out;
        std::smatch effects;
        ASSERT_TRUE(std::regex_search(
            run.out, effects,
            std::regex(R"(\nhero effects: dust (\d+), sparks 0; shadow scale 1\.000, alpha 1\.000; idle variants )"
                       R"(light (\d+), deep (\d+)\n)")))
            << run.out;
        EXPECT_EQ(std::stoi(sounds[1]), c.jumps);
        std::vector<std::string> clips;
        // The iterator below points into the string it searches, so the list is kept in a named
        // copy that outlives the loop.
        const std::string list = sounds[2];
        const std::regex clip(R"(Jump\d)");
        for (std::sregex_iterator it(list.begin(), list.end(), clip), end; it != end; ++it)
            clips.push_back(it->str());
        // Also catches a listed clip whose name the pattern doesn't find, which would otherwise
        // drop out of the comparison of neighbours.
        ASSERT_EQ(clips.size(), static_cast<std::size_t>(c.jumps)) << list;
        for (std::size_t i = 1; i < clips.size(); ++i) EXPECT_NE(clips[i], clips[i - 1]) << list;
        EXPECT_EQ(std::stoi(sounds[3]), c.jumps) << "each jump lands";
        EXPECT_EQ(std::stoi(sounds[4]), c.jumps) << "on concrete";
        // Counts can't be negative, so a sum of 0 means neither a light nor a deep scene played.
        // The long stand leaves the deep count open.
        if (c.idleScene)
            EXPECT_GE(std::stoi(effects[2]), 1) << "a light scene after a few idle loops";
        else
            EXPECT_EQ(std::stoi(effects[2]) + std::stoi(effects[3]), 0) << "too short a stand";
        // Compared as text, so the printed value must match to the last digit.
        if (c.jumps == 0) {
            EXPECT_EQ(view[4], "1.000");
            EXPECT_EQ(view[5], "0.000");
            EXPECT_EQ(std::stoi(effects[1]), 0);
        } else {
            EXPECT_GE(std::stoi(effects[1]), 1) << "a fast landing puffs dust";
            EXPECT_LE(std::stoi(effects[1]), c.jumps);
        }
    }
    fs::remove_all(root);
}

// With jump taps the effect lines show each concrete landing as an activation of the dust, the fast ones as
// bursts whose last count is the landing speed times the authored count over 5, and the ceiling fan turned
// from its cell's start by its speed over the run.
TEST(HeroRoomRunTest, TheEffectLinesShowTheDustBurstsAndTheTurningFan) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-hero-effects-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(root / "input.txt") << "0 MoveRight\n1 MoveRight+Jump\n1.01 MoveRight\n1.8 MoveRight+Jump\n"
                                         "1.81 MoveRight\n3 MoveRight+Jump\n3.01 MoveRight\n";
    const AppTests::Result run = AppTests::Cogmire(
        "run --content " + AppTests::Quoted(fs::path(COGMIRE_SOURCE_DIR) / "content") + " --data " +
        AppTests::Quoted(root / "data") + " --level HeroRoom --seconds 5 --input " +
        AppTests::Quoted(root / "input.txt"));
    // The report is already held in run, so the folder can go before the checks and is cleared
    // even when one of them stops the test.
    fs::remove_all(root);
    ASSERT_EQ(run.code, 0) << run.out;
    std::smatch sounds, effects, dust, fan;
    ASSERT_TRUE(std::regex_search(run.out, sounds, std::regex(R"(\(concrete (\d+), metal 0\))"))) << run.out;
    ASSERT_TRUE(std::regex_search(run.out, effects, std::regex(R"(\nhero effects: dust (\d+), sparks 0;)"))) << run.out;
    ASSERT_TRUE(std::regex_search(
        run.out, dust,
        std::regex(R"(\neffect LandingDustEffect [^:]+: activations (\d+), bursts (\d+), last speed (\d+\.\d{3}), )"
                   R"(last count (\d+\.\d{3}), authored count (\d+\.\d{3})\n)")))
        << run.out;
    EXPECT_EQ(std::stoi(dust[1]), std::stoi(sounds[1])) << "one activation per concrete landing";
    EXPECT_EQ(std::stoi(dust[2]), std::stoi(effects[1])) << "the bursts are the hero's dust landings";
    // The last speed and count describe a burst, so the checks on them need at least one.
    ASSERT_GE(std::stoi(dust[2]), 1);
    const float speed = std::stof(dust[3]);
    const float authored = std::stof(dust[5]);
    EXPECT_GT(authored, 0.0f);
    EXPECT_GT(speed, 2.0f);
    // Speed 8 with an authored count of 10 gives 8 * 10 / 5 = 16, allowed to differ by 0.02
    // because all three numbers were rounded for printing.
    EXPECT_NEAR(std::stof(dust[4]), speed * authored / 5.0f, 0.002f * authored);
    EXPECT_EQ(run.out.find("effect LandingSparksEffect"), std::string::npos) << "no landing on metal";

    ASSERT_TRUE(std::regex_search(
        run.out, fan,
        std::regex(R"(\neffect RotateEffect Level/Fan: at \((-?\d+\.\d{3}), (-?\d+\.\d{3})\), speed (-?\d+\.\d{3}), )"
                   R"(start (-?\d+\.\d{3}), turned (-?\d+\.\d{3}) over (\d+\.\d{3}) s\n)")))
        << run.out;
    const float x = std::stof(fan[1]), y = std::stof(fan[2]), turnSpeed = std::stof(fan[3]);
    EXPECT_GT(turnSpeed, 0.0f);
    // The start angle is not wrapped into one turn: a fan at (4.5, 3.5) must report -720, and 0
    // would fail.
    EXPECT_FLOAT_EQ(std::stof(fan[4]), -(x + y) * 90.0f);
    const float seconds = std::stof(fan[6]);
    EXPECT_GE(seconds, 5.0f) << "turning from the level's start";
    // The tolerance is what the fan turns in a hundredth of a second: at speed 360 over 5 s, 1800
    // give or take 3.6.
    EXPECT_NEAR(std::stof(fan[5]), turnSpeed * seconds, 0.01f * turnSpeed);
}

} // namespace
