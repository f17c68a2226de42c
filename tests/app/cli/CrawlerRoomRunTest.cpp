#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

AppTests::Result RunCrawlerRoom(const std::string& name, const std::string& options) {
    const fs::path root =
        fs::temp_directory_path() / ("cogmire-crawler-room-" + name + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    AppTests::Result run =
        AppTests::Cogmire("run --content " + AppTests::Quoted(content) + " --data " +
                          AppTests::Quoted(root / "data") + " --level CrawlerRoom " + options);
    fs::remove_all(root);
    return run;
}

// The line of the named mob as its level goes down; fails when there is none.
std::smatch MobLine(const std::string& out, const std::string& name, const std::string& rest) {
    std::smatch line;
    EXPECT_TRUE(std::regex_search(out, line, std::regex("\nmob " + name + " " + rest + "\n"))) << out;
    return line;
}

// The standing hero is out of everyone's reach. The ball lightning goes round its brick block, turning at each
// corner; the copter smashes the briquette in its lane, then turns at the walls; the magnet crawler walks off
// its ledge into the acid, which destroys it; the cockroach dashes about its brick wall.
TEST(CrawlerRoomRunTest, StandingEveryMobMovesAndTheMagnetDrownsInAcid) {
    const AppTests::Result run = RunCrawlerRoom("standing", "--seconds 10");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string number = R"((-?\d+\.\d{3}))";
    const std::string span = R"(from \()" + number + ", " + number + R"(\) to \()" + number + ", " + number +
                             R"(\), turns (\d+), )";
    const std::smatch ball = MobLine(run.out, "BallLighting", R"(\(BallLightingModel\): )" + span + "alive");
    if (!ball.empty()) {
        EXPECT_GE(std::stoi(ball[5]), 4) << run.out;
    }
    const std::smatch copter = MobLine(run.out, "Copter", R"(\(CopterModel\): )" + span + "alive");
    if (!copter.empty()) {
        EXPECT_GE(std::stoi(copter[5]), 1) << run.out;
    }
    MobLine(run.out, "LaneBriquette", R"(\(GarbageBriquetteModel\): .*, destroyed at \d+\.\d{3})");
    MobLine(run.out, "Magnet",
            R"(\(MagnetModel\): .*, destroyed at \d+\.\d{3}, last hit Acid [0-9.]+, look [A-Za-z]+)");
    const std::smatch cockroach = MobLine(run.out, "Cockroach", R"(\(CockroachModel\): )" + span + "alive");
    if (!cockroach.empty()) {
        EXPECT_TRUE(cockroach[1] != cockroach[3] || cockroach[2] != cockroach[4]) << "the cockroach moved";
    }
    MobLine(run.out, "Spring", R"(\(SpringModel\): .*, alive)");
    // The magnet's body is a wheel as wide as its box: it turns by twice the distance over the width.
    std::smatch rolled;
    ASSERT_TRUE(std::regex_search(
        run.out, rolled,
        std::regex(R"(\nview MagnetView Level/Root/Magnet: rolled (\d+\.\d{3}) over (\d+\.\d{3}), width )"
                   R"((\d+\.\d{3}), arcs \d+, rings \d+, hum (playing|stopped), gone at \d+\.\d{3} s\n)")))
        << run.out;
    EXPECT_GT(std::stof(rolled[2]), 1.0f) << run.out;
    EXPECT_NEAR(std::stof(rolled[1]), 2.0f * std::stof(rolled[2]) / std::stof(rolled[3]), 0.01f) << run.out;
    // The ball emits 60 particles a second at speed factor 1, living 0.4 s; the cockroach plays the clip of
    // its status and, of kind Normal, does not glow.
    std::smatch emission;
    ASSERT_TRUE(std::regex_search(
        run.out, emission,
        std::regex(R"(\nview BallLightingView Level/Root/BallLighting: emitted (\d+) over (\d+\.\d{3}) s, )"
                   R"(speed factor (\d+\.\d{3}), lifetime (\d+\.\d{3})\n)")))
        << run.out;
    const float factor = std::stof(emission[3]);
    EXPECT_GT(std::stof(emission[2]), 9.0f) << run.out;
    EXPECT_NEAR(std::stof(emission[1]), 60.0f * factor * std::stof(emission[2]), 1.0f) << run.out;
    EXPECT_NEAR(std::stof(emission[4]), 0.4f / factor, 0.001f) << run.out;
    EXPECT_TRUE(std::regex_search(
        run.out, std::regex(R"(\nview CockroachView Level/Root/Cockroach: status (Run, clip CockroachMove|)"
                            R"(Wait, clip CockroachStay), type Normal, glow off\n)")))
        << run.out;
    EXPECT_EQ(run.out.find("hero died"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

// Walking right the hero comes to the spring bouncing in front of the wall, which kills it on contact.
TEST(CrawlerRoomRunTest, WalkingRightTheSpringKillsTheHero) {
    const fs::path input = fs::path(COGMIRE_SOURCE_DIR) / "content" / "scripts" / "WalkRight.txt";
    const AppTests::Result run = RunCrawlerRoom("walking", "--seconds 10 --input " + AppTests::Quoted(input));
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_TRUE(std::regex_search(
        run.out,
        std::regex(R"(\nhero died: level time \d+\.\d{3} s, last hit Physical 1 from SpringModel\n)")))
        << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

} // namespace
