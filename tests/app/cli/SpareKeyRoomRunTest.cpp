#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace SpareKeyRoomRunTests {

namespace fs = std::filesystem;

const std::string Comment = "7745979156e9ed4eaaf1f118923e3b45";

class SpareKeyRoomRunTest : public ::testing::Test {
protected:
    SpareKeyRoomRunTest()
        : mRoot(fs::temp_directory_path() /
                ("cogmire-spare-key-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "-" + std::to_string(::getpid()))) {
        fs::remove_all(mRoot);
    }
    ~SpareKeyRoomRunTest() override { fs::remove_all(mRoot); }

    // A run on the project's content with a data folder kept over the test's runs.
    AppTests::Result Run(const std::string& arguments) const {
        return AppTests::Cogmire("run --content " + AppTests::Quoted(Content()) + " --data " +
                                 AppTests::Quoted(mRoot / "data") + " " + arguments);
    }
    static fs::path Content() { return fs::path(COGMIRE_SOURCE_DIR) / "content"; }

    // Where each text first stands in the report, in the order given; npos for one missing or out of order.
    static std::vector<std::size_t> InOrder(const std::string& out, const std::vector<std::string>& lines) {
        std::vector<std::size_t> at;
        std::size_t from = 0;
        for (const std::string& line : lines) {
            from = from == std::string::npos ? from : out.find(line, from);
            at.push_back(from);
        }
        return at;
    }

private:
    fs::path mRoot;
};

// Come from another level, the hero walks out of the entrance into the introduction: the letterbox, the
// camera on key and bridge, the hero's comment 6 s after the start (1 + 2 + 2.5 + 0.5), which a jump lets go;
// then the play view and the intro marked. The next visit plays nothing.
TEST_F(SpareKeyRoomRunTest, TheFirstWalkOutOfTheEntrancePlaysTheIntroductionOnce) {
    const std::string arguments = "--level SpareKeyRoom --from Level01 --seconds 9 --input " +
                                  AppTests::Quoted(Content() / "scripts" / "SpareKeyRoom.txt");
    const AppTests::Result first = Run(arguments);
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    EXPECT_NE(first.out.find("\nlevel before the asked one: Level01 ("), std::string::npos) << first.out;
    const std::vector<std::string> scene{
        "\nscript SpareKey_LevelLogic: FirstEnter started at ",
        "\nlevel asked for: SpareKeyRoom (1be23fea2c42adab76bb0ffebab0a5b9)",
        "\nview mode LetterBox at ",
        "\ndialog Hero: " + Comment + " at ",
        "\nprogress at ",
        "BackupKey.Intro = true\n",
        "\nscript SpareKey_LevelLogic: FirstEnter ended at ",
        "\nview mode Normal at "};
    for (const std::size_t at : InOrder(first.out, scene)) EXPECT_NE(at, std::string::npos) << first.out;
    // The scene starts as play starts, on the walk out of the door.
    std::smatch dialog;
    ASSERT_TRUE(std::regex_search(first.out, dialog, std::regex("\ndialog Hero: " + Comment + R"( at (\d+\.\d+) s\n)")))
        << first.out;
    EXPECT_NEAR(std::stod(dialog[1]), 6.0, 0.1) << first.out;
    EXPECT_TRUE(std::regex_search(first.out, std::regex(R"(\nhero door walk: WentOutTheDoor Door-\d+ in SpareKeyRoom at 0\.000 s)")))
        << first.out;
    EXPECT_NE(first.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << first.out;

    const AppTests::Result second = Run(arguments);
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    EXPECT_EQ(second.out.find("\nscript SpareKey_LevelLogic: "), std::string::npos) << second.out;
    EXPECT_EQ(second.out.find("\ndialog "), std::string::npos) << second.out;
    EXPECT_EQ(second.out.find("LetterBox"), std::string::npos) << second.out;
}

// Started in the room, the application shows the start menu over the hero at the startup anchor, and no
// door walk.
TEST_F(SpareKeyRoomRunTest, AFirstStartInTheRoomOpensTheStartMenu) {
    const AppTests::Result run = Run("--level SpareKeyRoom --seconds 2");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    const auto menu = run.out.find("\npanels at start-up: GamePanel > PausePanel; popups: none\n");
    const auto up = run.out.find("\nlevel asked for: SpareKeyRoom (");
    EXPECT_NE(menu, std::string::npos) << run.out;
    EXPECT_LT(menu, up) << "the menu opens as the room is lit" << run.out;
    EXPECT_NE(run.out.find("\nhero at (8.000, 1.500), started at (8.000, 1.500),"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("in SpareKeyRoom at"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("\nscript SpareKey_LevelLogic: "), std::string::npos) << run.out;
}

// --progress values are saved before the first level is chosen, told once and not as changes; the
// introduction they mark done is not played.
TEST_F(SpareKeyRoomRunTest, AProgressValueIsSetBeforeTheFirstLevel) {
    const AppTests::Result run =
        Run("--level SpareKeyRoom --from Level01 --seconds 2 --progress BackupKey.Intro=true --progress "
            "IntroComics.Complete=true");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    const auto set = run.out.find("\nprogress set: BackupKey.Intro = true\nprogress set: IntroComics.Complete = true\n");
    EXPECT_NE(set, std::string::npos) << run.out;
    EXPECT_LT(set, run.out.find("\nfirst level after the logo: ")) << run.out;
    EXPECT_NE(run.out.find("\nfirst level after the logo: IntroLevel1 ("), std::string::npos)
        << "the first level is chosen from the progress set" << run.out;
    EXPECT_EQ(run.out.find("progress at start-up: BackupKey.Intro"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("\nscript SpareKey_LevelLogic: "), std::string::npos) << run.out;
}

// --door stores the door the asked level starts at: the door room's hero comes out of its exit.
TEST_F(SpareKeyRoomRunTest, TheDoorAskedForIsWhereTheLevelStarts) {
    const AppTests::Result run = Run("--level DoorRoom --door d2000000000000000000000000000002 --seconds 1");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(\nhero door walk: WentOutTheDoor Exit-\d+ in DoorRoom at 0\.000 s)")))
        << run.out;
}

TEST_F(SpareKeyRoomRunTest, BadValuesOfTheOptionsAreRefusedWithTheOption) {
    struct Case {
        std::string Arguments;
        std::string Refusal;
    };
    const std::vector<Case> cases{
        {"--progress BackupKey.Intro", "--progress: a progress value is NAME=VALUE"},
        {"--progress BackupKey.Intro=maybe", "--progress: BackupKey.Intro takes true or false, not 'maybe'"},
        {"--progress Nope.Intro=true", "--progress: 'Nope.Intro' names no progress variable"},
        {"--progress BigDoor.ReducerStatus=Mended", "--progress: 'Mended' is no repair state of BigDoor.ReducerStatus"},
        {"--level SpareKeyRoom --door d6", "--door: 'd6' is no door id of 32 hexadecimal digits"},
        {"--from Level01", "--from requires --level"},
    };
    for (const Case& bad : cases) {
        const AppTests::Result run = Run(bad.Arguments);
        EXPECT_NE(run.code, 0) << bad.Arguments;
        EXPECT_NE(run.err.find(bad.Refusal), std::string::npos) << bad.Arguments << ": " << run.err;
        EXPECT_EQ(run.out.find("start-up from the logo scene"), std::string::npos) << bad.Arguments;
    }
}

// The level played through before the asked one has no section of its own: its signals are told before the
// first heading, and the asked level's section counts only its own.
TEST_F(SpareKeyRoomRunTest, TheSignalsOfTheLevelBeforeComeBeforeTheFirstSection) {
    const AppTests::Result run = Run("--level SpareKeyRoom --from Level01 --seconds 1");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    const std::vector<std::string> sections = AppTests::Sections(run.out);
    ASSERT_GE(sections.size(), 3u) << run.out;
    ASSERT_EQ(sections[1].rfind("level SpareKeyRoom (1): from ", 0), 0u) << run.out;
    // Level01's circuit starts at its first step; the room has no block of that label.
    EXPECT_NE(sections[0].find("\nsignal Start.Signal x1\n"), std::string::npos) << run.out;
    EXPECT_EQ(sections[1].find("\nsignal Start.Signal x"), std::string::npos) << sections[1];
    EXPECT_NE(sections[1].find("\nsignal Door.WentOut x1\n"), std::string::npos) << sections[1];
}

} // namespace SpareKeyRoomRunTests
