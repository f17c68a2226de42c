#include "app/cli/CameraShakeLine.h"
#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class WalkerRoomRunTest : public ::testing::Test {
protected:
    WalkerRoomRunTest()
        : mRoot(fs::temp_directory_path() / ("cogmire-walker-room-" + std::to_string(::getpid()))) {
        fs::remove_all(mRoot);
    }
    ~WalkerRoomRunTest() override { fs::remove_all(mRoot); }

    AppTests::Result Run(const std::string& options) {
        const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
        fs::remove_all(mRoot / "data");
        return AppTests::Cogmire("run --content " + AppTests::Quoted(content) + " --data " +
                                 AppTests::Quoted(mRoot / "data") + " --level WalkerRoom " + options);
    }

    static std::string Input(const std::string& name) {
        return AppTests::Quoted(fs::path(COGMIRE_SOURCE_DIR) / "content" / "scripts" / name);
    }

private:
    fs::path mRoot;
};

// The hero standing on its ledge: below it the cleaner of 4 s patrols its bay, turning at least once, and
// burns out at the end of its lifetime with a Fire record; the crusher smashes the briquette it faces and the
// coil breaks the one it rolls into; the hero lives.
TEST_F(WalkerRoomRunTest, StandingTheCleanerBurnsOutAndTheBayBriquettesBreak) {
    const AppTests::Result run = Run("");
    EXPECT_EQ(run.code, 0) << run.out;
    std::smatch cleaner;
    ASSERT_TRUE(std::regex_search(
        run.out, cleaner,
        std::regex(
            R"(\nmob Cleaner \(CleanerModel\): from \(5\.500, 1\.450\) to \(\d+\.\d{3}, 1\.450\), turns (\d+), )"
            R"(destroyed at (\d+\.\d{3}), last hit Fire 1, look \w+\n)")))
        << run.out;
    EXPECT_GE(std::stoi(cleaner[1]), 1) << run.out;
    EXPECT_GT(std::stof(cleaner[2]), 4.0f) << "not before its lifetime is out: " << run.out;
    for (const char* name : {"BriquetteBeforeCrusher", "BriquetteBeforeCoil"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::regex_search(
            run.out, std::regex(std::string(R"(\nmob )") + name +
                                R"( \(GarbageBriquetteModel\): .*, destroyed at \d+\.\d{3}\n)")))
            << run.out;
    }
    // The coil's body turns by the distance its walk covered over its radius.
    std::smatch roll;
    ASSERT_TRUE(std::regex_search(
        run.out, roll,
        std::regex(R"(\nview CoilView Level/Root/Coil: rolled (\d+\.\d{3}) over (\d+\.\d{3}), radius 0\.400\n)")))
        << run.out;
    EXPECT_GT(std::stof(roll[2]), 1.0f) << "it rolled: " << run.out;
    EXPECT_NEAR(std::stof(roll[1]), std::stof(roll[2]) / 0.4f, 0.005f) << run.out;
    EXPECT_NE(run.out.find("\ndestroyed during play: CleanerModel x1, GarbageBriquetteModel x2\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("\nhero died"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

// Every eyes view of the bay mobs plays the clip of its present look; the cleaner glows fully when it burns
// out and throws its fragments.
TEST_F(WalkerRoomRunTest, StandingTheEyesShowTheirLooksAndTheCleanerGlowsAsItBurnsOut) {
    const AppTests::Result run = Run("");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::map<std::string, std::string> clips{
        {"Opening", "eyes_idle"}, {"Closed", "eyes_close"},    {"Idle", "eyes_idle"},         {"Angry", "eyes_angry"},
        {"Searching", "eyes_lost"}, {"LoseControl", "eyes_stun"}, {"RegainControl", "eyes_idle"}};
    const std::regex eyesLine(R"(\nview EyesView Level/Root/(\w+)/Eyes: look (\w+), clip (\w+), target (hero|none))");
    std::set<std::string> mobs;
    for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), eyesLine); it != std::sregex_iterator(); ++it) {
        const std::smatch& line = *it;
        SCOPED_TRACE(line[1].str());
        mobs.insert(line[1]);
        ASSERT_EQ(clips.count(line[2]), 1u) << run.out;
        EXPECT_EQ(line[3], clips.at(line[2])) << run.out;
    }
    EXPECT_EQ(mobs, (std::set<std::string>{"Cleaner", "Coil", "Crusher", "Gauss"})) << run.out;
    EXPECT_TRUE(std::regex_search(
        run.out, std::regex(R"(\nview CleanerView Level/Root/Cleaner: brush speed \d+\.\d{3}, attacks \d+, )"
                            R"(glow 1\.000, destruction fragments, gone at \d+\.\d{3} s\n)")))
        << run.out;
    EXPECT_TRUE(std::regex_search(
        run.out, std::regex(R"(\neffect FragmentsFromExplosionEffect Level/Root/Cleaner/Fragments: activations 1, )")))
        << run.out;
}

// Walking right, the hero drops from its ledge to the floor and walks up to the low barrier, where the gauss
// walker patrolling beyond it shoots it dead: the slugs are among the objects made during play, the hero's
// last hit is a slug's, and the progress counts a death by the gauss walker's kind.
TEST_F(WalkerRoomRunTest, WalkingRightTheGaussWalkerShootsTheHeroDead) {
    const AppTests::Result run = Run("--seconds 14 --input " + Input("WalkRight.txt"));
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_TRUE(
        std::regex_search(run.out, std::regex(R"(\ncreated during play: (.*, )?GaussBulletModel x\d+\n)")))
        << run.out;
    EXPECT_TRUE(std::regex_search(
        run.out,
        std::regex(
            R"(\nhero died: level time \d+\.\d{3} s, last hit Physical (0\.5|1) from GaussBulletModel\n)")))
        << run.out;
    EXPECT_NE(run.out.find(": Achievements.KilledGauss = true\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

// The standing hero's camera hears every footstep of the crusher's walking clip as a blow, and the gauss walker
// on patrol turns about at the end of its way.
TEST_F(WalkerRoomRunTest, StandingTheCrushersFootstepsShakeTheCameraAndTheGaussTurns) {
    const AppTests::Result run = Run("");
    EXPECT_EQ(run.code, 0) << run.out;
    std::smatch crusher;
    ASSERT_TRUE(std::regex_search(
        run.out, crusher,
        std::regex(R"(\nview CrusherView Level/Root/Crusher/View: state \d+, footsteps (\d+), moveSpeedScale \d+\.\d{3}\n)")))
        << run.out;
    const int footsteps = std::stoi(crusher[1]);
    EXPECT_GT(footsteps, 0);
    const AppTests::CameraShakeLine shake = AppTests::ShakeLineOf(run.out);
    ASSERT_TRUE(shake.Found) << run.out;
    EXPECT_EQ(shake.Blows, footsteps) << "each footstep a blow";
    EXPECT_LE(shake.Strongest, 0.4f);
    std::smatch gauss;
    ASSERT_TRUE(std::regex_search(
        run.out, gauss,
        std::regex(R"(\nview GaussView Level/Root/Gauss/View: state \d+, turnClockwise (yes|no), turns (\d+), )"
                   R"(shots \d+, destruction none\n)")))
        << run.out;
    EXPECT_GE(std::stoi(gauss[2]), 1) << "the gauss walker turned";
}

} // namespace
