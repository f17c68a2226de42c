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
    EXPECT_NE(run.out.find("\nview TerminalView Level/Root/Console: status hidden, screens hidden, mouth hidden, "
                           "turn-ons 0\n"),
              std::string::npos)
        << "switched on and off again by the lever" << run.out;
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
    EXPECT_NE(run.out.find("\nview TerminalView Level/Root/Console: status shown, screens shown, mouth hidden, "
                           "turn-ons 1\n"),
              std::string::npos)
        << "lit by the lever, its switch-on clip played once" << run.out;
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
    const std::regex levels(R"(\nmusic level at \d+\.\d{3} s: \d+\.\d{3}\n)");
    EXPECT_EQ(std::distance(std::sregex_iterator(run.out.begin(), run.out.end(), levels), std::sregex_iterator()),
              2)
        << "one line for each new target\n"
        << run.out;
    EXPECT_NE(run.out.find("\nsignal ArchiveGate.Opened x1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("platform ArchiveElevator: travelled "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("at (5.000, 16.000), turns "), std::string::npos) << "the ride ends at the top\n" << run.out;
    // Down into the bottom stop, which turns it, up on the script's port, turned at the top: once up the
    // shaft and stopped there.
    std::smatch ride;
    ASSERT_TRUE(std::regex_search(
        run.out, ride,
        std::regex(R"(\nplatform ArchiveElevator: travelled (\d+\.\d+), at \(5\.000, 16\.000\), turns 4, stopped\n)")))
        << run.out;
    EXPECT_NEAR(std::stod(ride[1]), 14.0, 0.05) << "no second round\n" << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

// From the workshop with the materializer begun and the scheme and the splitter found: four talks at the
// terminal give its three variants and the hint's exchange 9 once each, each in its speakers' order.
TEST_F(TerminalRoomRunTest, FourTalksAtTheTerminalGiveItsThreeVariantsAndTheHintOnceEach) {
    const AppTests::Result run =
        Run("--seconds 26 --progress Post.Intro=true --progress Post.Activated=true --progress BackupKey.Intro=true "
            "--progress Materializer.Intro=true --progress Materializer.SchemeFound=true --progress "
            "Materializer.SplitterFound=true",
            "TerminalMaterializerTalks.txt");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    // "<first speaker> <line> <second speaker> <line>" of each talk.
    std::multiset<std::string> talks;
    const std::regex talk(R"(\nscript Terminal: Materializer_NothingFound_Mother started at [^\n]*\ndialog (\w+): )"
                          R"(([0-9a-f]{32}) at [^\n]*\n(?:[^\n]*\n)*?dialog (\w+): ([0-9a-f]{32}) at )");
    for (auto found = std::sregex_iterator(run.out.begin(), run.out.end(), talk); found != std::sregex_iterator();
         ++found)
        talks.insert((*found)[1].str() + " " + (*found)[2].str() + " " + (*found)[3].str() + " " +
                     (*found)[4].str());
    const std::multiset<std::string> expected{
        "Console 3c44dc7e010df14c22c8cd405ffdd42d Hero 6cef83725b3a76d0995b1cf62c1c8139",
        "Console d31f864f4a188d4e5c6f6cb0c2d9f0ed Hero 823c3ec8cd6ef5eabee4b6002ed42d80",
        "Hero cf8008949c52ba60b9007cc64f810918 Console 210821f435762c15f5a27548646d3c11",
        "Console 23f23c6c0b742fe79f0a8db6d07cf3ff Hero 50caae6ecae6062221f21943d2d59d8b"};
    EXPECT_EQ(talks, expected) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

// A first start in the archive, past the start menu, the hero uses the programmer: the speaker answers, the
// console prints its six lines 1.5 s apart but around the speaker's line, the laser's turn from 180 degrees
// puts the speaker's two monologs 9.5 s apart, and the ride down ends with both marks.
TEST_F(TerminalRoomRunTest, AFirstStartInTheArchiveTriesTheFirmwareAndFails) {
    const AppTests::Result run =
        Run("--seconds 62 --progress BackupKey.InsertKey=true --input " +
            AppTests::Quoted(Content() / "scripts" / "TerminalFirmware.txt"));
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    const std::vector<std::string> said{"b09cd96e8ef596ce0fd508bb2feef1b5", "7f330c78a7a5c27ae86e48b595dde5ea",
                                        "c816810d74154afb4700cef7a9fdb5ae", "90ce4024b67ee15ed59c6a6623ede7ea",
                                        "0b4dec7d24846dc998f37e5aaf5b8c14", "941d4f078d2f14d1dbe4e50ee2281fcc"};
    const std::vector<std::string> console{"96b90f7e9d8a6486e8d25a339277ea77", "0bebc384d97fb191a3c5e61fa5e3fff5",
                                           "f728f2218c7abfa9ebb26bac55ac5960", "148262673c0ffc8f1fd66692e7896d09",
                                           "fe2108a30be3848e64e4f408bd85f8c4", "5260703a4dbb35e21f9c34c1890740db"};
    auto spoken = [&said](const char* kind, const char* speaker, std::size_t i) {
        return std::string("\n") + kind + " " + speaker + ": " + said[i] + " at ";
    };
    auto printed = [&console](std::size_t i) { return std::string(": ") + console[i] + "\n"; };
    ExpectInOrder(run.out, {"\nscript Terminal: InteractionWithProgrammer_TryToRewriteFirmware started at ",
                            spoken("dialog", "Hero", 0), spoken("dialog", "TopSpeaker", 1), printed(0), printed(1),
                            printed(2), printed(3), spoken("dialog", "TopSpeaker", 2), printed(4), printed(5),
                            spoken("monolog", "TopSpeaker", 3), spoken("monolog", "TopSpeaker", 4),
                            spoken("monolog", "Hero", 5), " s: Archive.RewriteFirmwareFail = true\n",
                            " s: Achievements.Renegade = true\n",
                            "\nscript Terminal: InteractionWithProgrammer_TryToRewriteFirmware ended at "});

    std::vector<double> lineAt;
    const std::regex line(R"(\nconsole line at (\d+\.\d+) s: [0-9a-f]{32}\n)");
    for (auto found = std::sregex_iterator(run.out.begin(), run.out.end(), line); found != std::sregex_iterator();
         ++found)
        lineAt.push_back(std::stod((*found)[1]));
    ASSERT_EQ(lineAt.size(), 6u) << run.out;
    for (std::size_t i = 1; i < 6; ++i)
        if (i == 4)
            EXPECT_GT(lineAt[i] - lineAt[i - 1], 1.5 + 0.5) << "the speaker's line between\n" << run.out;
        else
            EXPECT_NEAR(lineAt[i] - lineAt[i - 1], 1.5, 0.02) << i << "\n" << run.out;
    std::smatch first;
    std::smatch second;
    ASSERT_TRUE(std::regex_search(run.out, first,
                                  std::regex(std::string("\nmonolog TopSpeaker: ") + said[3] + R"( at (\d+\.\d+) s\n)")));
    ASSERT_TRUE(std::regex_search(run.out, second,
                                  std::regex(std::string("\nmonolog TopSpeaker: ") + said[4] + R"( at (\d+\.\d+) s\n)")));
    EXPECT_NEAR(std::stod(second[1]) - std::stod(first[1]), 9.5, 0.02) << "the laser's turn from 180 to 30\n"
                                                                       << run.out;
    EXPECT_NE(run.out.find("\nhero at (8.000, 1.500), started at (11.000, 17.000),"), std::string::npos)
        << "back down at the keyhole\n"
        << run.out;
    EXPECT_NE(run.out.find("\nview ProgrammerView Level/Root/Programmer: state Stop, clip none, prepare sound heard "
                           "yes, work sound heard yes\n"),
              std::string::npos)
        << "started and stopped by the scene, its stop clip played out\n"
        << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

// A later start with the key in the gate: the elevator is up at the archive and the archive's speaker repeats
// its two lines, 4 s each and 16 s a round, while the room's speaker is silent.
TEST_F(TerminalRoomRunTest, ALaterStartWithTheKeyInHasTheArchiveSpeakerRepeatingItsLines) {
    const AppTests::Result run =
        Run("--from Level01 --seconds 22 --progress Post.Intro=true --progress BackupKey.InsertKey=true");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_NE(
        run.out.find("\nplatform ArchiveElevator: travelled 0.000, at (5.000, 16.000), turns 0, stopped\n"),
        std::string::npos)
        << run.out;
    std::vector<std::pair<std::string, std::string>> lines;
    const std::regex monolog(R"(\nmonolog at (start-up|\d+\.\d+ s): (\w+) ([0-9a-f]{32})\n)");
    for (auto found = std::sregex_iterator(run.out.begin(), run.out.end(), monolog);
         found != std::sregex_iterator(); ++found)
        lines.emplace_back((*found)[1].str(), (*found)[2].str() + " " + (*found)[3].str());
    const std::string first = "TopSpeaker c543337a80e146959ee26d5cf5b7090d";
    const std::string second = "TopSpeaker 9dc97dc8b6f4cb351739a8da65427985";
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_EQ(lines[0], std::make_pair(std::string("start-up"), first));
    EXPECT_EQ(lines[1].second, second);
    EXPECT_EQ(lines[2].second, first);
    EXPECT_EQ(lines[3].second, second);
    EXPECT_NEAR(std::stod(lines[2].first) - std::stod(lines[1].first), 12.0, 0.02) << run.out;
    EXPECT_NEAR(std::stod(lines[3].first) - std::stod(lines[2].first), 4.0, 0.02) << run.out;
}

} // namespace TerminalRoomRunTests
