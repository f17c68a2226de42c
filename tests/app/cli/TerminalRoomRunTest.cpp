#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace TerminalRoomRunTests {

namespace fs = std::filesystem;

// The room's lines by the ids of their names.
const std::vector<std::string> Arrival{"8a4726aaae8a0e73f7e6c9f18d62a6d4", "c07149257f2a74e7ff359fd420bc325f",
                                       "dec0326579ce22eb17b3d592514cbee2", "5510d44da953ac0ce3813c3c49325ee3",
                                       "fff279879c11d9a92702874dde38d5b1"};
const std::vector<std::string> Power{"a636390818c1473fcbb05ec6aca6423b", "faf01fb42b3990d156e760be5061cc85",
                                     "e84bf4a5cfedc8aa7a4862734c23dc95", "dec0e822b6bf8d861deb741e6c169858",
                                     "dc27147a578db65ed523f5b1e21a01ee", "15cac73527ad52fe978ba77fa597f762",
                                     "648b94c5a8bf6125bf554fedfb230665", "52df6f25838cdcb0666c6151dad5f4a9",
                                     "d6eacb19b221057cf1d07f9cb7158ca3", "ff6a13a0a63b10e203c9b8f3e1cb3ffd",
                                     "e4237cecded4541afa1710e2b4f49ee9"};
// The hero's line of each fuse variant.
const std::set<std::string> FuseQuestions{"8ac1ddc65b8d0f70b9e48cf990f5e910",
                                          "11006b70cbce00cacd09ac2270ce4913",
                                          "89ff8e5f0b4c6aad4a5d6a4543394c6d"};
const std::string AllFuses =
    " --progress Post.Intro=true --progress Post.WiringCabinetRepairedRConfirm=true --progress "
    "Post.WiringCabinetRepairedGConfirm=true --progress Post.WiringCabinetRepairedBConfirm=true";

class TerminalRoomRunTest : public ::testing::Test {
protected:
    TerminalRoomRunTest()
        : mRoot(fs::temp_directory_path() /
                ("cogmire-terminal-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                 std::to_string(::getpid()))) {
        fs::remove_all(mRoot);
    }
    ~TerminalRoomRunTest() override { fs::remove_all(mRoot); }

    // A run of the room on the project's content with a data folder of the test's own.
    AppTests::Result Run(const std::string& arguments) const {
        return AppTests::Cogmire("run --content " + AppTests::Quoted(Content()) + " --data " +
                                 AppTests::Quoted(mRoot / "data") + " --level Terminal " + arguments);
    }
    // Come from another level, with the input script.
    AppTests::Result Run(const std::string& arguments, const std::string& input) const {
        return Run("--from Level01 " + arguments + " --input " +
                   AppTests::Quoted(Content() / "scripts" / input));
    }
    static fs::path Content() { return fs::path(COGMIRE_SOURCE_DIR) / "content"; }

    // Each text found after the one before; a missing one or one out of order fails with its text.
    static void ExpectInOrder(const std::string& out, const std::vector<std::string>& lines) {
        std::size_t from = 0;
        for (const std::string& line : lines) {
            const std::size_t at = out.find(line, from);
            ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << out;
            from = at + 1;
        }
    }

private:
    fs::path mRoot;
};

// Come from another level, the robot tries the lever, which falls back, hands over the three fuses and the
// two of them speak; the fuses and the intro are marked as the scene ends.
TEST_F(TerminalRoomRunTest, TheArrivalRoadPlaysInOrder) {
    const AppTests::Result run = Run("--seconds 16", "TerminalTalks.txt");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    ExpectInOrder(
        run.out,
        {"\nscript Terminal: FirstEnter started at start-up\n",
         "\ndialog FatBot: " + Arrival[0] + " at start-up\n", "\ndialog FatBot: " + Arrival[1] + " at ",
         "\nhand-over FatBot -> Hero: Post.FuseReceivedR at ",
         "\nhand-over FatBot -> Hero: Post.FuseReceivedG at ",
         "\nhand-over FatBot -> Hero: Post.FuseReceivedB at ", "\ndialog FatBot: " + Arrival[2] + " at ",
         "\ndialog FatBot: " + Arrival[3] + " at ", "\ndialog Hero: " + Arrival[4] + " at ",
         ": Post.FuseReceivedR = true\n", ": Post.FuseReceivedG = true\n", ": Post.FuseReceivedB = true\n",
         ": Post.Intro = true\n", "\nscript Terminal: FirstEnter ended at "});
    EXPECT_NE(run.out.find("\nsignal TerminalOnLever.On x1\nsignal TerminalOnLever.Off x1\n"),
              std::string::npos)
        << "the lever falls back" << run.out;
    EXPECT_EQ(run.out.find("TerminalOn started"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

// Red and blue put in: the walk out of the workshop door confirms them 1.5 s apart, without the Electrician;
// three talks at the robot give its three fuse variants.
TEST_F(TerminalRoomRunTest, TwoFusesPutInAreConfirmedAndThreeTalksGiveThreeVariants) {
    const AppTests::Result run =
        Run("--seconds 22 --progress Post.Intro=true --progress Post.WiringCabinetRepairedR=true "
            "--progress Post.WiringCabinetRepairedB=true",
            "TerminalFuses.txt");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    ExpectInOrder(run.out, {"\nscript Terminal: ShowWireCabinetIndicatorRepair started at start-up\n",
                            ": Post.WiringCabinetRepairedRConfirm = true\n",
                            ": Post.WiringCabinetRepairedBConfirm = true\n",
                            "\nscript Terminal: ShowWireCabinetIndicatorRepair ended at "});
    std::smatch r;
    std::smatch b;
    ASSERT_TRUE(std::regex_search(
        run.out, r,
        std::regex(R"(\nprogress at (\d+\.\d+) s: Post.WiringCabinetRepairedRConfirm = true\n)")));
    ASSERT_TRUE(std::regex_search(
        run.out, b,
        std::regex(R"(\nprogress at (\d+\.\d+) s: Post.WiringCabinetRepairedBConfirm = true\n)")));
    EXPECT_NEAR(std::stod(b[1]) - std::stod(r[1]), 1.5, 0.02) << run.out;
    EXPECT_EQ(run.out.find("Post.WiringCabinetRepairedGConfirm = true"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Achievements.Electrician"), std::string::npos) << run.out;

    std::set<std::string> asked;
    std::size_t talks = 0;
    const std::regex talk(
        R"(\nscript Terminal: Fuses_NotAllChanged started at \d+\.\d+ s\ndialog Hero: ([0-9a-f]{32}) at )");
    for (auto found = std::sregex_iterator(run.out.begin(), run.out.end(), talk);
         found != std::sregex_iterator(); ++found, ++talks)
        asked.insert((*found)[1]);
    EXPECT_EQ(talks, 3u) << run.out;
    EXPECT_EQ(asked, FuseQuestions) << run.out;
}

// Back from the spare-key room with every fuse confirmed: Hopelessness on the walk out, then the lever by the
// door powers the terminal, opens the spare-key door and marks the power.
TEST_F(TerminalRoomRunTest, TheLeverWithAllFusesPlaysThePowerUp) {
    const AppTests::Result run =
        Run("--seconds 28 --door d5000000000000000000000000000002" + AllFuses, "TerminalPower.txt");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    std::vector<std::string> road{"\nprogress at start-up: Achievements.Hopelessness = true\n",
                                  "\nscript Terminal: TerminalOn started at "};
    const char* speakers[] = {"Console", "Hero", "Console", "Hero", "Console"};
    for (int i = 0; i < 5; ++i)
        road.push_back(std::string("\ndialog ") + speakers[i] + ": " + Power[i] + " at ");
    road.push_back("\nmonolog Console: " + Power[5] + " at ");
    const char* after[] = {"Console", "FatBot", "Console", "FatBot", "Console"};
    for (int i = 0; i < 5; ++i)
        road.push_back(std::string("\ndialog ") + after[i] + ": " + Power[6 + i] + " at ");
    road.push_back(": Post.Activated = true\n");
    road.push_back("\nscript Terminal: TerminalOn ended at ");
    ExpectInOrder(run.out, road);
    EXPECT_NE(run.out.find("\nsignal DoorToSpareKey.Opened x1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nsignal TerminalOnLever.On x1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

// Started in the room with the key in the archive gate and the firmware not tried, the application shows the
// start menu over the hero in the archive, the elevator up there with it.
TEST_F(TerminalRoomRunTest, AFirstStartWithTheKeyInPutsTheHeroInTheArchive) {
    const AppTests::Result run = Run("--progress BackupKey.InsertKey=true --seconds 2");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("\npanels at start-up: GamePanel > PausePanel; popups: none\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\nhero at (11.000, 17.000), started at (11.000, 17.000),"), std::string::npos)
        << run.out;
    EXPECT_NE(
        run.out.find("\nplatform ArchiveElevator: travelled 0.000, at (5.000, 16.000), turns 0, "),
        std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("\nscript Terminal: FirstEnter"), std::string::npos) << run.out;
}

// Back from the spare-key room with the target 40008 and the player's 40907: the first pull opens nothing,
// the hundreds' and the units' buttons give 40007 and 40008, and the second pull opens the door, confirmed
// 4 s later, the ticker over it turning from red to green.
TEST_F(TerminalRoomRunTest, TheCodeDoorOpensOnTheSecondPullOnceTheCombinationIsSet) {
    const AppTests::Result run =
        Run("--seconds 30 --door d5000000000000000000000000000002 --progress Post.Intro=true --progress "
            "CodeDoor.CodeGenerated=true --progress CodeDoor.CodeCombination=40008 --progress "
            "CodeDoor.UserCodeCombination=40907",
            "TerminalCodeDoor.txt");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    ExpectInOrder(run.out,
                  {"\ncode displays at start-up: 7 0 9 0 4\n",
                   "\nticker CodeTicker-8 at start-up: shown, colour (1.000, 0.000, 0.000, 1.000), \"ACCESS\"\n",
                   ": CodeDoor.UserCodeCombination = 40007\ncode displays at ", " s: 7 0 0 0 4\n",
                   ": CodeDoor.UserCodeCombination = 40008\ncode displays at ", " s: 8 0 0 0 4\n",
                   "\nscript Terminal: OpenCodeDoor started at ", ": CodeDoor.CodeConfirmed = true\n",
                   "\nscript Terminal: OpenCodeDoor ended at ",
                   " s: shown, colour (0.000, 1.000, 0.000, 1.000), \"ACCESS\"\n"});
    EXPECT_NE(run.out.find("\nsignal TryCodeLever.On x2\nsignal TryCodeLever.Off x1\n"), std::string::npos)
        << "the first pull falls back" << run.out;
    std::smatch started;
    std::smatch confirmed;
    ASSERT_TRUE(std::regex_search(run.out, started,
                                  std::regex(R"(\nscript Terminal: OpenCodeDoor started at (\d+\.\d+) s\n)")));
    ASSERT_TRUE(std::regex_search(run.out, confirmed,
                                  std::regex(R"(\nprogress at (\d+\.\d+) s: CodeDoor.CodeConfirmed = true\n)")));
    EXPECT_NEAR(std::stod(confirmed[1]) - std::stod(started[1]), 4.0, 0.02) << run.out;
    const std::regex pulls("OpenCodeDoor started");
    EXPECT_EQ(std::distance(std::sregex_iterator(run.out.begin(), run.out.end(), pulls), std::sregex_iterator()),
              1)
        << run.out;
    EXPECT_NE(run.out.find("\nsignal CodeDoor.Opened x1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

// With the door confirmed on an earlier visit the ticker is green from the start and never red.
TEST_F(TerminalRoomRunTest, AConfirmedCodeDoorIsOpenAndItsTickerGreenFromTheStart) {
    const AppTests::Result run =
        Run("--seconds 3 --door d5000000000000000000000000000002 --progress Post.Intro=true --progress "
            "CodeDoor.CodeConfirmed=true --from Level01");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("\nticker CodeTicker-8 at start-up: shown, colour (0.000, 1.000, 0.000, 1.000), "
                           "\"ACCESS\"\n"),
              std::string::npos)
        << run.out;
    // Of the ticker's lines: the lamps of the room print their colours too.
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("ticker ", 0) != 0) continue;
        EXPECT_EQ(line.find("colour (1.000, 0.000, 0.000, 1.000)"), std::string::npos) << line;
    }
    EXPECT_NE(run.out.find("\nsignal CodeDoor.Opened x1\n"), std::string::npos) << run.out;
}

// A first start with the key found: the keyhole starts the ride, the music's level goes to 0 and comes back to
// where it was once the key is marked at the top.
TEST_F(TerminalRoomRunTest, TheKeyInTheGateSilencesTheMusicForTheRideAndBringsItBack) {
    const AppTests::Result run =
        Run("--seconds 40 --progress Post.Intro=true --progress Post.Activated=true --progress BackupKey.KeyFound=true "
            "--input " +
            AppTests::Quoted(Content() / "scripts" / "TerminalArchiveRide.txt"));
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    ExpectInOrder(run.out, {"\nscript Terminal: Archive_RoadToIt started at ", "\nmusic level at ", ": 0.000\n",
                            "\nprogress at ", " s: BackupKey.InsertKey = true\n",
                            "\nscript Terminal: Archive_RoadToIt ended at ", "\nmusic level at ", ": 0.120\n"});
    const std::regex levels(R"(\nmusic level at \d+\.\d{3}: \d+\.\d{3}\n)");
    EXPECT_EQ(std::distance(std::sregex_iterator(run.out.begin(), run.out.end(), levels), std::sregex_iterator()),
              2)
        << "one line for each new target\n"
        << run.out;
    EXPECT_NE(run.out.find("\nsignal ArchiveGate.Opened x1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("platform ArchiveElevator: travelled "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("at (5.000, 16.000), turns "), std::string::npos) << "the ride ends at the top\n" << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

} // namespace TerminalRoomRunTests
