#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace WorkshopRunTests {

namespace fs = std::filesystem;

// Runs of the hub on the project's content, each on a fresh data folder of the test's own.
class WorkshopRunTest : public ::testing::Test {
protected:
    WorkshopRunTest()
        : mRoot(fs::temp_directory_path() /
                ("cogmire-workshop-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "-" + std::to_string(::getpid()))) {
        fs::remove_all(mRoot);
    }
    ~WorkshopRunTest() override { fs::remove_all(mRoot); }

    fs::path ScratchFile(const std::string& name) {
        fs::create_directories(mRoot);
        return mRoot / name;
    }

    AppTests::Result Run(const std::string& arguments) {
        return RunOn(mRoot / std::to_string(mRuns++), "--level Workshop " + arguments);
    }
    // A run on a data folder that later runs share, so that they read its records.
    static AppTests::Result RunOn(const fs::path& data, const std::string& arguments) {
        return AppTests::Cogmire("run --content " + AppTests::Quoted(AppTests::ProjectContent()) + " --data " +
                                 AppTests::Quoted(data) + " " + arguments);
    }
    // The first section of the report: what the hub did up to the end of the asked level's play.
    static std::string FirstVisit(const std::string& out) {
        return out.substr(0, out.find("\nlevel record after play:"));
    }
    static void ExpectLines(const std::string& out, const std::vector<std::string>& lines) {
        std::size_t from = 0;
        for (const std::string& line : lines) {
            const std::size_t at = out.find(line, from);
            EXPECT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << out;
            if (at != std::string::npos) from = at + 1;
        }
    }

private:
    fs::path mRoot;
    int mRuns = 0;
};

TEST_F(WorkshopRunTest, AFirstStartShowsTheStartMenuWithTheRobotAtItsPlaceAndTheSewerFlooded) {
    const AppTests::Result run = Run("--seconds 2");
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    const std::string first = FirstVisit(run.out);
    ExpectLines(first, {
                           "\nscript Workshop: robot at AnchorPointOfFatBot, flip Yes, shown at start-up\n",
                           "\nscript Workshop: sewer flooded: 59 cells, 15 transparent, drain flow 3 at start-up\n",
                           "\nscript Workshop: welder fitted none at start-up\n",
                           "\npanels at start-up: GamePanel > PausePanel; popups: none\n",
                           "\nlevel Workshop (1): from 0.000 s\n",
                       });
    EXPECT_EQ(first.find("offers"), std::string::npos) << "no talk before the first meeting";
    EXPECT_EQ(first.find("hero interaction: WentOutTheDoor"), std::string::npos) << "no door walk";
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

// With the gum found, a talk at the robot hands it over, a jump for each line: the talk completes its key and
// the offer moves on.
TEST_F(WorkshopRunTest, UseAtTheRobotRunsTheOfferedTalkAndTheNextOfferFollowsItsKey) {
    const AppTests::Result run =
        Run("--from Level01 --progress Glue.Intro=true --progress Glue.GumFound=true --seconds 5.5 --input " +
            AppTests::Quoted(AppTests::ProjectContent() / "scripts" / "UseAtRobot.txt"));
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    ExpectLines(FirstVisit(run.out),
                {
                    "\nscript Workshop: robot at AnchorPointOfFatBot, flip No, shown at start-up\n",
                    "\nscript Workshop: talk TalkInteractionWithFatBot offers Glue_GumFound, completes "
                    "Glue.GumConveyed at start-up\n",
                    "\nlevel Workshop (1): from 0.000 s\n",
                    "\nscript Workshop: Glue_GumFound started at 1.550 s\n",
                    "\ndialog Hero: 27c2d81a62df25994671f8b5c634a9da at 1.550 s\n",
                    "\nhand-over Hero -> FatBot: Glue.GumFound at 2.317 s\n",
                    "\ndialog FatBot: 4a996a6591d7d36eef3509528fdb3570 at 3.917 s\n",
                    "\nscript Workshop: Glue_GumFound ended at 4.717 s\n",
                    "\nprogress at 4.717 s: Glue.GumConveyed = true\n",
                    "\nscript Workshop: talk TalkInteractionWithFatBot offers Glue_NothingFound at 4.717 s\n",
                });
}

TEST_F(WorkshopRunTest, TheProgressDecidesTheOpeningTheSewerAndTheWeldersParts) {
    struct Case {
        const char* name;
        const char* options;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"through the flooded room's door",
         "--door d4000000000000000000000000000002",
         {"\nscript Workshop: Pump_FirstEnter started at start-up\n"}},
        {"the pump works",
         "--progress Flooding.PumpStatus=Works",
         {"\nscript Workshop: sewer drained: 27 cells, 15 transparent, drain flow 5 at start-up\n",
          "\nhero interaction: WentOutTheDoor with WorkshopDoor-"}},
        {"electrodes and argon conveyed",
         "--progress WeldingMachine.ElectrodesConveyed=true --progress Gas.ArgonConveyed=true",
         {"\nscript Workshop: welder fitted Electrodes, ArgonTank at start-up\n"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const AppTests::Result run = Run(std::string("--from Level01 --seconds 1 ") + row.options);
        ASSERT_EQ(run.code, 0) << run.out << run.err;
        ExpectLines(FirstVisit(run.out), row.lines);
        EXPECT_EQ(FirstVisit(run.out).find("hero interaction: WentOutTheDoor") == std::string::npos,
                  std::string(row.name) == "through the flooded room's door")
            << "the pump's first scene in place of the door walk";
    }
}

// A new game comes out of the hub door into the first meeting: every line in its speaker's turn, the crest handed
// over, the walks to the door and back, the attention panel held until its Next button takes, the key last.
TEST_F(WorkshopRunTest, TheFirstMeetingRunsFromTheWalkOutOfTheDoorToItsKey) {
    const AppTests::Result run = Run("--from Level01 --seconds 50 --input " +
                                     AppTests::Quoted(AppTests::ProjectContent() / "scripts" / "GlueIntro.txt"));
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    const std::string first = FirstVisit(run.out);
    ExpectLines(first, {
                           "\nscript Workshop: Glue_Intro started at start-up\n",
                           "\ndialog Hero: 4c43e2e9c42ec463d2e41680fadac969 at 0.033 s\n",
                           "\ndialog FatBot: b2bd75989a201f9e4b8c4c613c7e931f at 1.517 s\n",
                           "\ndialog Hero: 1c3f9a3f2d5a7b5c721a7721227736ac at 3.017 s\n",
                           "\ndialog Hero: 98769ac58fa3e1e753d415d6e1b9f04e at 4.017 s\n",
                           "\ndialog FatBot: f8a0e17f04b8bcab0046a0b61d7a32e8 at 5.183 s\n",
                           "\ndialog Hero: 837309d4a96dd33c8eefeb5a9c6b9760 at 6.017 s\n",
                           "\ndialog FatBot: 9b13dd7b553bc2fa348dc7b3cec74009 at 7.017 s\n",
                           "\ndialog Hero: b72ec74aef8fd6d91105015472638e37 at 8.017 s\n",
                           "\ndialog FatBot: 444ecb309fd0b5333323a7d17e0bbe7c at 9.017 s\n",
                           "\nhand-over FatBot -> Hero: Events.BrokenCrestFound at 10.017 s\n",
                           "\nprogress at 12.017 s: Events.BrokenCrestFound = true\n",
                           "\ndialog FatBot: 4766c60f702e8d748cc92a3f0634873d at 12.017 s\n",
                           "\ndialog Hero: 966b58ea9efbd4e6d0706853c65ed752 at 13.017 s\n",
                           "\ndialog FatBot: c748bf9c93cafebf191f7fbb73ace59f at 14.017 s\n",
                           "\ndialog Hero: 2303efef14548214e58ef480631c2733 at 15.017 s\n",
                           "\ndialog FatBot: 1414524fd4c48356955f8f0d9e649827 at 16.017 s\n",
                           "\ndialog FatBot: 5c77a77b6abf09ae720b15207ddedb5a at 17.017 s\n",
                           "\ndialog FatBot: 881a2b7804e11a1b5e62e56e1cc51c03 at 18.017 s\n",
                           "\nmonolog FatBot: 7661d6ade0087ffbc41ad200172f091e at 19.017 s\n",
                           "\nwindow closed at 23.017 s: UIMonolog\n",
                           "\ndialog FatBot: 6104ec27087ab48fc447c9244ba4b0e8 at 23.883 s\n",
                           "\ndialog FatBot: 41daba47ffb4110a2474f9c8a3335f8c at 25.017 s\n",
                           "\ndialog Hero: 915117ce19fc9c8790fa6381abfa449a at 26.017 s\n",
                           "\ndialog FatBot: 9523af14bd02840212e9e10880427e1f at 27.017 s\n",
                           "\npanels at 28.017 s: GamePanel > AttentionPanel; popups: none\n",
                           "\npanels at 39.000 s: GamePanel; popups: none\n",
                           "\ndialog Hero: 40386c75fa72cc176ad83962fe817433 at 39.017 s\n",
                           "\ndialog FatBot: 695e71fadbe35d51bc9b1a8730bbd246 at 40.017 s\n",
                           "\nprogress at 42.517 s: Glue.Intro = true\n",
                           "\nscript Workshop: talk TalkInteractionWithFatBot offers Glue_NothingFound at 42.517 s\n",
                           "\nscript Workshop: Glue_Intro ended at 42.517 s\n",
                       });
    // Back home within the walk's tolerance, having turned to the hero, to the door and home.
    EXPECT_NE(run.out.find("\nmob FatBot (FatBotModel): from (1.800, 1.750) to (2.245, 1.750), turns 3, alive\n"),
              std::string::npos)
        << run.out;
    // The next visit knows the meeting had.
    EXPECT_EQ(run.out.find("Glue_Intro started", run.out.find("Glue_Intro ended")), std::string::npos) << run.out;
}

// The glue conveyed, the welding machine's introduction ends in the prompt to rate the game, unless the player
// already rated it; closing the panel unconfirmed leaves the critique as it was.
TEST_F(WorkshopRunTest, TheWeldingMachineIntroductionPromptsToRateUnlessTheGameWasRated) {
    const std::string glue = "--from Level01 --progress Glue.Intro=true --progress Glue.GumConveyed=true "
                             "--progress Glue.PvaConveyed=true --progress Glue.BlueDuctTapeConveyed=true --input " +
                             AppTests::Quoted(AppTests::ProjectContent() / "scripts" / "UseAtRobotAndRate.txt");
    const std::vector<std::string> talk{
        "\nscript Workshop: WeldingMachine_Intro started at 1.550 s\n",
        "\ndialog FatBot: d9e3f85cd30fe8ccf6cdc08a27335e37 at 1.550 s\n",
        "\ndialog Hero: f3d5afd943b755f44b7b0f6ed53a1241 at 2.517 s\n",
        "\ndialog FatBot: ba020bea915fb2112ce2c68000270073 at 3.517 s\n",
        "\ndialog Hero: d65465c4a34cf4bd06d5fa2a32ac7492 at 4.517 s\n",
        "\ndialog FatBot: 3d5477350ec77e6717eb641d10b6d9fb at 5.517 s\n",
        "\ndialog FatBot: adeb8864b1d60cb6cabdc20e0303db1b at 6.517 s\n",
        "\ndialog Hero: 26c3b9de4cad93d5d765b8893762868a at 7.517 s\n",
        "\ndialog FatBot: c7d4221270422f51e68203f9d1a0ca85 at 8.517 s\n",
        "\ndialog Hero: 10b92c22bf337e5b37d7d2410b234802 at 9.517 s\n",
    };
    {
        SCOPED_TRACE("not rated");
        const AppTests::Result run = Run(glue + " --seconds 17");
        ASSERT_EQ(run.code, 0) << run.out << run.err;
        std::vector<std::string> lines = talk;
        lines.insert(lines.end(), {
                                      "\ndialog Hero: b9869696ad4af71189b35cb5422c3fe1 at 10.767 s\n",
                                      "\npanels at 11.517 s: GamePanel > RateUsPanel; popups: none\n",
                                      "\npanels at 13.500 s: GamePanel; popups: none\n",
                                      "\ndialog Hero: 52287333f57cfea144458e7bf10f4874 at 13.517 s\n",
                                      "\nscript Workshop: WeldingMachine_Intro ended at 14.517 s\n",
                                      "\nprogress at 14.517 s: WeldingMachine.Intro = true\n",
                                  });
        ExpectLines(FirstVisit(run.out), lines);
        EXPECT_EQ(run.out.find("Events.Critique ="), std::string::npos) << "no critique change";
    }
    {
        SCOPED_TRACE("rated");
        // Played up to before the panel's press, which would find no panel.
        const AppTests::Result run = Run(glue + " --progress Events.Critique=Ready --seconds 12");
        ASSERT_EQ(run.code, 0) << run.out << run.err;
        std::vector<std::string> lines = talk;
        lines.insert(lines.end(), {
                                      "\nscript Workshop: WeldingMachine_Intro ended at 10.517 s\n",
                                      "\nprogress at 10.517 s: WeldingMachine.Intro = true\n",
                                  });
        ExpectLines(FirstVisit(run.out), lines);
        EXPECT_EQ(run.out.find("RateUsPanel"), std::string::npos);
    }
}

// The argon handed over, the robot mends the crest in the dark: the screen goes dark, the crest is completed,
// the light comes back.
TEST_F(WorkshopRunTest, TheArgonTalkMendsTheCrestInTheDark) {
    const AppTests::Result run = Run(
        "--from Level01 --progress Glue.Intro=true --progress Glue.GumConveyed=true --progress Glue.PvaConveyed=true "
        "--progress Glue.BlueDuctTapeConveyed=true --progress WeldingMachine.Intro=true "
        "--progress WeldingMachine.TransistorConveyed=true --progress WeldingMachine.CoolerConveyed=true "
        "--progress WeldingMachine.ElectrodesConveyed=true --progress Gas.Intro=true --progress Gas.ArgonFound=true "
        "--seconds 13 --input " +
        AppTests::Quoted(AppTests::ProjectContent() / "scripts" / "UseAtRobotAndRate.txt"));
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    const std::string first = FirstVisit(run.out);
    ExpectLines(first, {
                           "\nscript Workshop: Gas_ArgonFound started at 1.550 s\n",
                           "\nhand-over Hero -> FatBot: Gas.ArgonFound at 2.517 s\n",
                           "\nhand-over Hero -> FatBot: Events.BrokenCrestFound at 4.517 s\n",
                           // No death in the argon's level: the second answer.
                           "\ndialog Hero: de5eb41be26d458e74fb2d0ee0d73cc3 at 7.517 s\n",
                           "\nprogress at 10.517 s: Loot.Crest = true\n",
                           "\ndarkness at 10.517 s: dark\n",
                           "\ndarkness at 11.550 s: light\n",
                           "\nprogress at 12.517 s: Achievements.Crest = true\n",
                           "\nscript Workshop: Gas_ArgonFound ended at 12.517 s\n",
                           "\nprogress at 12.517 s: Gas.ArgonConveyed = true\n",
                       });
    EXPECT_EQ(first.find("darkness at", first.find("darkness at 11.550 s: light")+1), std::string::npos)
        << "dark and light once each";
}

// With the crucible and the splitter found, two talks at the robot hand over one detail each, the crucible first;
// the second leaves nothing to hand over, so the robot goes back to its hints.
TEST_F(WorkshopRunTest, TwoTalksHandOverTheCrucibleThenTheSplitter) {
    const AppTests::Result run = Run(
        "--from Level01 --progress Glue.Intro=true --progress Materializer.Intro=true "
        "--progress Materializer.CrucibleFound=true --progress Materializer.SplitterFound=true --seconds 11 --input " +
        AppTests::Quoted(AppTests::ProjectContent() / "scripts" / "UseAtRobotTwice.txt"));
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    const std::string first = FirstVisit(run.out);
    ExpectLines(first, {
                           "\nscript Workshop: talk TalkInteractionWithFatBot offers Materializer_DetailFound at start-up\n",
                           "\nscript Workshop: Materializer_DetailFound started at 1.550 s\n",
                           "\ndialog Hero: a8fa3b5f7f64314727d6172f0dd88224 at 1.550 s\n",
                           "\ndialog FatBot: 34cde7abcf8e0dbe0a2ad090ad40d98b at 2.317 s\n",
                           "\nhand-over Hero -> FatBot: Materializer.CrucibleFound at 3.317 s\n",
                           "\nprogress at 5.017 s: Materializer.CrucibleConveyed = true\n",
                           "\nscript Workshop: Materializer_DetailFound ended at 5.017 s\n",
                           "\nscript Workshop: Materializer_DetailFound started at 6.083 s\n",
                           "\nhand-over Hero -> FatBot: Materializer.SplitterFound at 7.817 s\n",
                           "\nprogress at 9.517 s: Materializer.SplitterConveyed = true\n",
                           "\nscript Workshop: talk TalkInteractionWithFatBot offers Materializer_NothingFound at 9.517 s\n",
                           "\nscript Workshop: Materializer_DetailFound ended at 9.517 s\n",
                       });
    EXPECT_EQ(first.find("hand-over", first.find("Materializer.SplitterFound at")), std::string::npos)
        << "one detail per talk";
}

// Home through the flooded room's door before the flooding quest: the pump's first scene in place of the door
// walk, the robot's five lines, the hero's one answer with no loot, the quest begun and the pump to be fixed.
TEST_F(WorkshopRunTest, TheFloodedRoomsDoorBeginsTheFloodingWithThePumpsFirstScene) {
    const AppTests::Result run = Run("--from Level01 --door d4000000000000000000000000000002 --seconds 21 --input " +
                                     AppTests::Quoted(AppTests::ProjectContent() / "scripts" / "JumpEachSecond.txt"));
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    const std::string first = FirstVisit(run.out);
    ExpectLines(first, {
                           "\nscript Workshop: Pump_FirstEnter started at start-up\n",
                           "\ndialog FatBot: 60d5127c6f2ac4cc25efe0e756e62bb1 at 1.517 s\n",
                           "\ndialog FatBot: d39b0b8b17a0e8052a9c5f4cc2b9e06d at 8.017 s\n",
                           "\ndialog FatBot: 41c118f76a5559b932384c8b5be24c75 at 12.033 s\n",
                           "\ndialog FatBot: d84f35360e558bc76b5f676f5dacee76 at 14.017 s\n",
                           "\ndialog FatBot: b3c43ffa564a5c0bbc7b9b002c0a0b4d at 15.517 s\n",
                           "\ndialog Hero: f14304925f7b82ea1c39605cfa06de4c at 17.017 s\n",
                           "\nprogress at 19.667 s: Flooding.Intro = true\n",
                           "\nscript Workshop: talk TalkInteractionWithFatBot offers Pump_LootIsNotEnough at 19.667 s\n",
                           "\nprogress at 19.667 s: Flooding.PumpStatus = Fix\n",
                           "\nscript Workshop: Pump_FirstEnter ended at 19.667 s\n",
                       });
    EXPECT_EQ(first.find("dialog Hero", first.find("dialog Hero: f14304925f7b82ea1c39605cfa06de4c") + 1),
              std::string::npos)
        << "one hero line";
    EXPECT_EQ(first.find("hero interaction: WentOutTheDoor"), std::string::npos) << "no door walk";
    EXPECT_NE(run.out.find("\nmob FatBot (FatBotModel): from (1.800, 1.750) to (16.484, 1.750), turns 1, alive\n"),
              std::string::npos)
        << "from its home by the door to its place by the pump\n" << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

// The report line that starts at `at`, a line's "\n" before it.
std::string LineAt(const std::string& out, std::size_t at) {
    return out.substr(at + 1, out.find('\n', at + 1) - at - 1);
}

// The clock of a report line that ends in "at <t> s" or carries "at <t> s: ...".
double SecondsOf(const std::string& line) {
    const std::size_t clock = line.rfind(" at ");
    return clock == std::string::npos ? -1.0 : std::stod(line.substr(clock + 4));
}

// The vault room's and the loot room's loot on record and 144 of the pump's 150 paid: home through the
// flooded room's door, the hero pays the last six at the pump, which starts the repair; the pump works beside
// the scene and the talk turns to the closing remark at once, while the sewer drains only later, in the dark,
// the light coming back 2.5 s after it.
TEST_F(WorkshopRunTest, TheLastLootPaidAtThePumpRepairsItAndDrainsTheSewerInTheDark) {
    const fs::path data = ScratchFile("records");
    const std::vector<std::pair<std::string, std::string>> rooms{{"VaultRoom", "144"}, {"LootRoom", "6"}};
    for (const auto& [room, loot] : rooms) {
        SCOPED_TRACE(room);
        const AppTests::Result walk =
            RunOn(data, "--level " + room + " --seconds 9 --input " +
                            AppTests::Quoted(AppTests::ProjectContent() / "scripts" / "WalkRight.txt"));
        ASSERT_EQ(walk.code, 0) << walk.out << walk.err;
        EXPECT_NE(
            AppTests::LineAfter(walk.out, "level record after play: ").find(", loot " + loot + ", best "),
            std::string::npos)
            << walk.out;
    }
    const AppTests::Result run = RunOn(
        data, "--level Workshop --from Level01 --door d4000000000000000000000000000002 "
              "--progress Flooding.Intro=true --progress Flooding.PumpStatus=Fix --progress Flooding.PumpRepair=144 "
              "--seconds 23 --input " +
                  AppTests::Quoted(AppTests::ProjectContent() / "scripts" / "PayAtPump.txt"));
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    const std::string first = FirstVisit(run.out);
    const std::string offer =
        "\nscript Workshop: talk TalkInteractionWithFatBot offers Pump_AfterRepairComplete at 6.050 s\n";
    const std::string drained =
        "\nscript Workshop: sewer drained: 27 cells, 15 transparent, drain flow 5 at ";
    ExpectLines(first,
                {
                    "\nscript Workshop: talk TalkInteractionWithFatBot offers Pump_LootFound at start-up\n",
                    "\nprogress at 2.050 s: Flooding.PumpRepair = 150\n",
                    "\nscript Workshop: RepairPump started at 2.050 s\n",
                    "\nprogress at 6.050 s: Flooding.PumpStatus = Works\n",
                    offer,
                    drained,
                    "\nscript Workshop: RepairPump ended at ",
                });
    EXPECT_NE(first.find("\nhero inventory: EquipmentInventoryItem x0,"), std::string::npos)
        << "all six paid";
    const std::size_t offered = first.find(offer);
    const std::size_t drain = first.find(drained);
    ASSERT_NE(offered, std::string::npos);
    ASSERT_NE(drain, std::string::npos);
    EXPECT_EQ(first.find(" offers ", offered + offer.size()), std::string::npos)
        << "the closing remark stays offered";
    // The first darkness after the pump came to work is the one the sewer is built in; the light 2.5 s on.
    const std::size_t dark = first.find("\ndarkness at ", offered);
    ASSERT_NE(dark, std::string::npos) << first;
    const std::size_t light = first.find("\ndarkness at ", dark + 1);
    ASSERT_NE(light, std::string::npos) << first;
    const double drainedAt = SecondsOf(LineAt(first, drain));
    EXPECT_TRUE(LineAt(first, dark).ends_with(": dark")) << LineAt(first, dark);
    EXPECT_DOUBLE_EQ(SecondsOf(LineAt(first, dark)), drainedAt) << LineAt(first, dark);
    EXPECT_TRUE(LineAt(first, light).ends_with(": light")) << LineAt(first, light);
    EXPECT_NEAR(SecondsOf(LineAt(first, light)) - drainedAt, 2.5, 0.05) << LineAt(first, light);
    EXPECT_EQ(first.find("\ndarkness at ", light + 1), std::string::npos) << "light to the end";
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

// The reducer follows its saved repair state too: awaiting payment it takes the vault room's loot at the hero's
// use, and the paid repair makes it work and opens the big door.
TEST_F(WorkshopRunTest, TheReducerPaidFromTheVaultsLootWorksAndOpensTheBigDoor) {
    const fs::path data = ScratchFile("records");
    const AppTests::Result walk = RunOn(
        data, "--level VaultRoom --seconds 9 --input " +
                  AppTests::Quoted(AppTests::ProjectContent() / "scripts" / "WalkRight.txt"));
    ASSERT_EQ(walk.code, 0) << walk.out << walk.err;
    const AppTests::Result run = RunOn(
        data, "--level Workshop --from Level01 --progress Glue.Intro=true --progress BigDoor.Intro=true "
              "--progress BigDoor.ReducerStatus=Fix --seconds 30 --input " +
                  AppTests::Quoted(AppTests::ProjectContent() / "scripts" / "PayAtReducer.txt"));
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    const std::string first = FirstVisit(run.out);
    ExpectLines(first, {
                           "\nprogress at 8.050 s: BigDoor.ReducerRepair = 100\n",
                           "\nscript Workshop: RepairReducer started at 8.050 s\n",
                           "\nprogress at 14.050 s: BigDoor.ReducerStatus = Works\n",
                           "\nscript Workshop: RepairReducer ended at ",
                           "\nhero inventory: EquipmentInventoryItem x44,",
                           "\nview ReducerView Level/Root/Reducer: state Works,",
                           "\nview MegaDoorView Level/Root/MegaDoor: state Opened,",
                       });
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

// A run stopped by a failed input line tears the hub down while its scene still runs: the scene's end is told to
// nobody, since the report went first, and the run fails with the line's message.
TEST_F(WorkshopRunTest, AFailedInputLineDuringAScenePutsTheHubDownCleanly) {
    const fs::path script = ScratchFile("press.txt");
    std::ofstream(script) << "0.5 press:NextBtn\n";
    const AppTests::Result run = Run("--from Level01 --seconds 3 --input " + AppTests::Quoted(script));
    EXPECT_EQ(run.code, 1) << run.out << run.err;
    EXPECT_NE(run.err.find("press:NextBtn reaches nothing"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("\nscript Workshop: Glue_Intro started at start-up\n"), std::string::npos) << run.out;
}

} // namespace WorkshopRunTests
