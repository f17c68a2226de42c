#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The mob room: a gauss slug comes down on the standing hero's head from 3 above, hitting it with Physical 0.5
// after more than 2 units of travel; the hero then walks right into a briquette that passes the push on to
// the pushable one it touches, and both slide on towards the wall; behind the hero a briquette drops into an
// acid pit and dissolves there.
TEST(MobRoomRunTest, TheSlugHitsTheHeroTheBriquettesSlideAndThePitDissolvesOne) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-mob-room-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run = AppTests::Cogmire(
        "run --content " + AppTests::Quoted(content) + " --data " + AppTests::Quoted(root / "data") +
        " --level MobRoom --seconds 8 --input " + AppTests::Quoted(content / "scripts" / "MobRoom.txt"));
    EXPECT_EQ(run.code, 0) << run.out;

    std::smatch hit;
    ASSERT_TRUE(std::regex_search(
        run.out, hit,
        std::regex(R"(\nhero last hit: level time (\d+\.\d{3}) s, Physical 0\.5 from GaussBulletModel\n)")))
        << run.out;
    // 3 units at 3 a second, while the hero still stands.
    EXPECT_GT(std::stof(hit[1]), 0.8f) << run.out;
    EXPECT_LT(std::stof(hit[1]), 1.5f) << run.out;
    EXPECT_NE(run.out.find("\ndestroyed during play: GarbageBriquetteModel x1, GaussBulletModel x1\n"),
              std::string::npos)
        << run.out;

    for (const char* name : {"BriquetteNear", "BriquetteFar"}) {
        SCOPED_TRACE(name);
        std::smatch mob;
        ASSERT_TRUE(std::regex_search(
            run.out, mob,
            std::regex(std::string(R"(\nmob )") + name +
                       R"( \(GarbageBriquetteModel\): from \((\d+\.\d{3}), 3\.500\) to \((\d+\.\d{3}), 3\.500\), )"
                       R"(turns 0, alive\n)")))
            << run.out;
        EXPECT_GT(std::stof(mob[2]) - std::stof(mob[1]), 1.0f) << run.out;
    }
    std::smatch pit;
    ASSERT_TRUE(std::regex_search(
        run.out, pit,
        std::regex(R"(\nmob BriquetteOverPit \(GarbageBriquetteModel\): from \(3\.000, 4\.500\) to \(3\.000, )"
                   R"((\d+\.\d{3})\), turns 0, destroyed at (\d+\.\d{3})\n)")))
        << run.out;
    EXPECT_LT(std::stof(pit[1]), 2.0f) << "it went down into the pit: " << run.out;
    // Acid takes 0.5 of health a second: a whole briquette lasts two seconds in it.
    EXPECT_GT(std::stof(pit[2]), 2.0f) << run.out;
    // The slug broke before its wobble was over: its trail faded with its dying instead.
    EXPECT_TRUE(std::regex_search(
        run.out, std::regex(R"(\nview GaussBulletView Level/Root/Bullet: distance (2|3)\.\d{3}, trail opacity 0\.000, )"
                            R"(trail emitting no, gone at \d+\.\d{3} s\n)")))
        << run.out;
    // Each step in the acid is a hit; the briquette puffs 3 particles at most once per 0.2 s of them.
    std::smatch puffs;
    ASSERT_TRUE(std::regex_search(
        run.out, puffs,
        std::regex(R"(\nview GarbageBriquetteView Level/Root/BriquetteOverPit: hits (\d+), puffs (\d+), )"
                   R"(particles (\d+), landings 1, gone at \d+\.\d{3} s\n)")))
        << run.out;
    const int hits = std::stoi(puffs[1]);
    const int made = std::stoi(puffs[2]);
    EXPECT_GT(hits, 64) << "more than a second in the acid: " << run.out;
    EXPECT_GE(made, 2) << run.out;
    EXPECT_LE(made, static_cast<int>(hits / 64.0f / 0.2f) + 1) << run.out;
    EXPECT_EQ(std::stoi(puffs[3]), 3 * made) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
    fs::remove_all(root);
}

} // namespace
