#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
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

    AppTests::Result Run(const std::string& arguments) {
        const fs::path data = mRoot / std::to_string(mRuns++);
        return AppTests::Cogmire("run --content " + AppTests::Quoted(AppTests::ProjectContent()) + " --data " +
                                 AppTests::Quoted(data) + " --level Workshop " + arguments);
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
                    "\nscript Workshop: Glue_GumFound started at 1.650 s\n",
                    "\ndialog Hero: 27c2d81a62df25994671f8b5c634a9da at 1.650 s\n",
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

} // namespace WorkshopRunTests
