#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace StoryRoomsRunTests {

namespace fs = std::filesystem;

class StoryRoomsRunTest : public ::testing::Test {
protected:
    StoryRoomsRunTest()
        : mRoot(fs::temp_directory_path() /
                ("cogmire-story-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "-" + std::to_string(::getpid()))) {
        fs::remove_all(mRoot);
    }
    ~StoryRoomsRunTest() override { fs::remove_all(mRoot); }

    AppTests::Result Run(const std::string& arguments) const {
        return AppTests::Cogmire("run --content " + AppTests::Quoted(Content()) + " --data " +
                                 AppTests::Quoted(mRoot / "data") + " " + arguments);
    }
    static fs::path Content() { return fs::path(COGMIRE_SOURCE_DIR) / "content"; }
    static std::string Script(const char* name) { return AppTests::Quoted(Content() / "scripts" / name); }

    // The report's lines that start with one of the prefixes, in order, each with its time ("at <t> s") cut to
    // "@<t>" so that a table states what comes when.
    static std::vector<std::string> Lines(const std::string& out, const std::vector<std::string>& prefixes) {
        std::vector<std::string> found;
        std::size_t from = 0;
        while (from < out.size()) {
            const std::size_t end = out.find('\n', from);
            const std::string line = out.substr(from, end == std::string::npos ? std::string::npos : end - from);
            from = end == std::string::npos ? out.size() : end + 1;
            for (const std::string& prefix : prefixes) {
                if (line.rfind(prefix, 0) != 0) continue;
                found.push_back(std::regex_replace(line, std::regex(R"( at (\d+\.\d+) s)"), " @$1"));
                break;
            }
        }
        return found;
    }

private:
    fs::path mRoot;
};

// A new game: the first intro level's scene, on the clock, the console's lines let go by the player, the
// doubles' dialogs, and the end of the scene once the robot has left by the exit.
TEST_F(StoryRoomsRunTest, TheFirstIntroLevelTalksOnTheClockAndEndsWithTheRobotGone) {
    const AppTests::Result run = Run("--seconds 52 --input " + Script("IntroLevel1.txt"));
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_EQ(Lines(run.out, {"script IntroLevel1", "monolog Fake", "console line", "dialog "}),
              (std::vector<std::string>{
                  "script IntroLevel1: ProcessCutScene started at start-up",
                  "monolog FakeFatBot: 54240507c833d46769091c18265f84ed @3.517",
                  "monolog FakeFatBot: 3eff5a9e6a360a24737b7af6f56130dd @11.517",
                  "console line @17.517: 820e01c4cd5bc2c7a967d33a579709a7",
                  "console line @19.017: 81b679f31dd51d497d299352a93eeff5",
                  "console line @20.517: ea24f04afece92c0997cb925f688530e",
                  "console line @22.017: 673a9f3ddce4135ec73f5b0c6bc4df66",
                  "console line @22.517: 085a4e5a59acd02bec01d356232d523a",
                  "console line @24.017: 8f4434036cc769884eda1f0239b9a56b",
                  "dialog FakeHero: 4da47ee12895818fe7b73dbde6ce9800 @28.517",
                  "dialog FakeFatBot: 3b0da4a792a95622314edd5300b83eea @30.017",
                  "script IntroLevel1: ProcessCutScene ended @49.933",
              }))
        << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(\nmob FatBot \(FatBotModel\): .*, destroyed at )"))) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

// The second intro level played before: only the walk into the calibration trigger explains the controls,
// with the touch-layout editor open until its close button.
TEST_F(StoryRoomsRunTest, TheCalibrationPointExplainsTheControlsAroundTheEditor) {
    const AppTests::Result run = Run("--level IntroLevel2 --progress Intro.Level2Complete=true --seconds 14 --input " +
                                     Script("IntroLevel2Calibration.txt"));
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_EQ(Lines(run.out, {"script IntroLevel2", "console line", "panels at 7.", "panels at 10.", "monolog "}),
              (std::vector<std::string>{
                  "script IntroLevel2: ShowControlSetting started @1.817",
                  "console line @4.817: ee1edef4cf42a6a56d4f58dd6aab4bcb",
                  "console line @6.317: 0c4d94d126fc2aa17abe3ae7d024b9d2",
                  "panels @7.017: GamePanel > ScreenInputSetupPanel; popups: none",
                  "panels @10.000: GamePanel; popups: none",
                  "console line @10.017: 65d9e78c2e04534162059b0aa645ec79",
                  "script IntroLevel2: ShowControlSetting ended @12.017",
              }))
        << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

// From another level before the first visit: the robot's and the hero's lines, the visit marked; at the end
// button the final scene, its console, the story's end and the end slides, loaded by the script.
TEST_F(StoryRoomsRunTest, TheComputingNodeIntroducesTheButtonAndItsPressEndsTheStory) {
    const AppTests::Result run =
        Run("--level ComputingNode --from Level01 --seconds 32 --input " + Script("ComputingNode.txt"));
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_EQ(Lines(run.out, {"script ", "dialog ", "console line", "progress at 9.", "progress at 29.", "level loaded"}),
              (std::vector<std::string>{
                  "script ComputingNode_LevelLogic: FirstEnter started at start-up",
                  "dialog FatBot: 8c90a81e835ba711a6ea6a7c86e76e22 @1.000",
                  "dialog Hero: 1969ce6cf62e3e9612ea96e153890bf3 @7.017",
                  "progress @9.017: ComputingNode.Intro = true",
                  "script ComputingNode_LevelLogic: FirstEnter ended @9.017",
                  "script ComputingNode_LevelLogic: TheEnd started @13.083",
                  "dialog TerminalSpeaker: 670726417eb20e972fe5f0a2b87f2653 @15.083",
                  "dialog Hero: 5107442499912958587d8ff239804a39 @16.017",
                  "console line @23.017: 0be2f5f35dd9620ea2592c3ff1abf643",
                  "console line @24.517: b62ee78ea23a527c964ab915068ac00e",
                  "console line @26.017: a0dbe98c04ecbb293c074019e0819eab",
                  "progress @29.017: ComputingNode.TheEnd = true",
                  "script ComputingNode_LevelLogic: TheEnd ended @29.017",
                  "level loaded @30.100: EndComics (e741021ac67d8d7ac7f3f935f83339da)",
              }))
        << run.out;
    EXPECT_NE(run.out.find("\nlevel EndComics (2): from "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

} // namespace StoryRoomsRunTests
