#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using AppTests::Cogmire;
using AppTests::Quoted;
using AppTests::Result;

// The text after a line's fixed start, up to the end of that line; "" when no line starts so.
std::string LineAfter(const std::string& out, const std::string& start) {
    const std::size_t at = out.find("\n" + start);
    if (at == std::string::npos) return "";
    const std::size_t from = at + 1 + start.size();
    return out.substr(from, out.find('\n', from) - from);
}

class CogmireRunTest : public ::testing::Test {
protected:
    CogmireRunTest() : mRoot(fs::temp_directory_path() / ("cogmire-run-" + std::to_string(::getpid()))) {
        fs::remove_all(mRoot);
        fs::create_directories(mRoot);
    }
    ~CogmireRunTest() override { fs::remove_all(mRoot); }

    Result Run(const std::string& job) {
        return Cogmire("--content " + Quoted(fs::path(COGMIRE_SOURCE_DIR) / "content") + " --data " +
                       Quoted(mRoot / "data") + " " + job);
    }

    fs::path mRoot;
};

TEST_F(CogmireRunTest, PlaysTheStartOfTheGameAndReadsItsProgressBackNextTime) {
    {
        std::ofstream script(mRoot / "input.txt");
        script << "# walk, then jump while walking\n0 MoveRight\n1 MoveRight+Jump\n1.5 None\n";
    }
    const Result first = Run("run --seconds 2 --input " + Quoted(mRoot / "input.txt"));
    ASSERT_EQ(first.code, 0) << first.out;
    const std::string& out = first.out;

    // Start-up: every load of its groups ends (in whatever order the loads take) before all loading is
    // over; then the persistent objects are made and woken.
    const std::size_t loaded = out.find("All loading time: ");
    ASSERT_NE(loaded, std::string::npos) << out;
    for (const char* load :
         {"DefaultTemplatesLinker", "QuestItemsDefines", "StoriesItemsDefines",
          "LevelDefaultRuntimeTemplatesLinker", "UserProgressInfo", "UserLevelsInfo", "UserAnalyticsInfo",
          "UserSettingsInfo", "LocalizationManager", "UserJoystickInfo", "UserKeyboardInfo", "UserTouchInfo",
          "OnlineServicesWrapper"})
        EXPECT_LT(out.find(std::string("s Time initialize ") + load + ": "), loaded) << load << "\n" << out;
    EXPECT_LT(out.find("start-up from the logo scene:"), loaded) << out;
    const std::size_t made = out.find("Time instantiate: ");
    EXPECT_NE(made, std::string::npos) << out;
    EXPECT_GT(made, loaded) << out;
    const std::size_t woken = out.find("Time awake: ");
    EXPECT_NE(woken, std::string::npos) << out;
    EXPECT_GT(woken, made) << out;
    // A first start: the intro comics, never played before.
    EXPECT_NE(
        out.find("\nfirst level after the logo: IntroComics (9803b71db9141883a5dbfb424abd8904), up at "),
        std::string::npos)
        << out;
    EXPECT_EQ(LineAfter(out, "level record before play: "), "none") << out;
    // Two seconds of 1/64 s steps, and the script's three changes with their two new actions.
    EXPECT_EQ(LineAfter(out, "played "), "2.000 s: 128 fixed steps of the level, 3 input changes, 2 started "
                                         "actions (None)")
        << out;
    const std::string record = LineAfter(out, "level record after play: ");
    EXPECT_TRUE(std::regex_match(record, std::regex(R"(played \d+\.\d{3} s, deaths 0, loot 0)"))) << out;
    EXPECT_NE(out.find("\n0 warnings and errors in the log\n"), std::string::npos) << out;

    // The stores it wrote are in its data folder, and it says so.
    for (const char* file : {"UserLevelsInfo.dat", "UserSettingsInfo.dat", "UserStorageInfo.dat"}) {
        EXPECT_GT(fs::file_size(mRoot / "data" / file), 0u) << file;
        EXPECT_NE(out.find(std::string("\n  ") + file + " ("), std::string::npos) << out;
    }

    // The next start reads the record back: progress still selects the intro, which was played once.
    const Result second = Run("run --seconds 1");
    ASSERT_EQ(second.code, 0) << second.out;
    EXPECT_NE(second.out.find("\nfirst level after the logo: IntroComics "), std::string::npos) << second.out;
    EXPECT_EQ(LineAfter(second.out, "level record before play: "), record) << second.out;
    EXPECT_EQ(LineAfter(second.out, "played "), "1.000 s: 64 fixed steps of the level, 0 input changes, 0 "
                                                "started actions (None)")
        << second.out;
}

TEST_F(CogmireRunTest, PlaysALevelAskedForThroughTheTransitionAndTakesItDownOnQuitting) {
    const Result run = Run("run --level Level01 --seconds 3");
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("\nfirst level after the logo: IntroComics "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nlevel asked for: Level01 (e4aeb95557a4e6b199375e0b47b62c07), up at "),
              std::string::npos)
        << run.out;
    // The room's walker has walked off to the right on its machine; its wired blocks bound without a word.
    std::smatch walker;
    const std::string line = LineAfter(run.out, "walker at (");
    ASSERT_TRUE(std::regex_search(line, walker, std::regex(R"(^(\d+\.\d+), (\d+\.\d+)\))"))) << run.out;
    EXPECT_GT(std::stof(walker[1]), 8.0f) << run.out;
    // The camera has caught up with the standing hero: above it by the look offset, 8 in front of it.
    std::smatch hero;
    const std::string heroLine = LineAfter(run.out, "hero at (");
    ASSERT_TRUE(std::regex_search(heroLine, hero, std::regex(R"(^(-?\d+\.\d+), (-?\d+\.\d+)\))"))) << run.out;
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.3f, %.3f, -8.000)", std::stof(hero[1]), std::stof(hero[2]) + 0.5f);
    EXPECT_EQ(LineAfter(run.out, "camera at ("), expected) << run.out;
    // The room's playlist sounds at its level times the player's music volume, and the warm-up showed the
    // room's shared brick once, its sprite, trail and smoke.
    EXPECT_TRUE(std::regex_match(LineAfter(run.out, "music: playing "),
                                 std::regex(R"((Gearwork|Sprocket), volume 0\.0[56]\d)")))
        << run.out;
    EXPECT_EQ(LineAfter(run.out, "warm-up: "), "4 asset pairs") << run.out;
    EXPECT_EQ(LineAfter(run.out, "level taken down on quitting: "), "yes") << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

TEST_F(CogmireRunTest, ALevelOutsideTheCatalogueFailsTheRun) {
    const Result run = Run("run --level Nowhere --seconds 1");
    EXPECT_EQ(run.code, 1) << run.out;
    EXPECT_NE(run.out.find("\nno level named Nowhere in the level catalogue\n"), std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("\nplayed "), std::string::npos) << run.out;
}

TEST_F(CogmireRunTest, RunIsTheDefaultJob) {
    const Result run = Run("");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(run.out.rfind("cogmire run: content ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(", 5.000 s of play, "), std::string::npos) << run.out;
}

TEST_F(CogmireRunTest, BadArgumentsFailBeforeAnythingRuns) {
    for (const char* job : {"run --seconds -1", "run --input /nonexistent/script.txt", "fly"}) {
        const Result run = Run(job);
        EXPECT_NE(run.code, 0) << job << "\n" << run.out;
        EXPECT_EQ(run.out.find("start-up from the logo scene"), std::string::npos) << job;
        EXPECT_FALSE(fs::exists(mRoot / "data")) << job;
    }
}

} // namespace
