/*
 * Plays HeroRoom twice in debug mode over one run folder and reads everything from the two
 * reports. The first run's script works through the console and the developer tools, and its
 * report is checked roughly in the order of the presses. The second run then has to show values
 * which the first one stored, so the order of the runs matters.
 */
#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

// Ends in a space so that callers can append further options directly.
const std::string DebugRun = "run --level HeroRoom --debug --step-port 0 --physics-port 0 --machines-port 0 ";

std::string Script(const std::string& name) {
    return AppTests::Quoted(AppTests::ProjectContent() / "scripts" / name);
}

// In debug mode the small console counts what start-up logged; pressing it shows the console and reads
// 0, 0, 0; the console's developer button hides it for the developer panel, whose tools reset the room's
// record, edit progress variables in place and load a level from the list.
TEST(DeveloperPanelsRunTest, TheConsoleLeadsToTheDeveloperToolsWhoseEditsAreSaved) {
    // Both runs go through this one folder, which is what lets the second find the first one's
    // progress.
    const AppTests::RunFolder folder("developer-panels");
    const AppTests::Result run = folder.Run(DebugRun + "--seconds 7 --input " + Script("DeveloperPanels.txt"));
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    const std::string& out = run.out;

    // The groups point into the report's text and each search replaces them, so they are read
    // before the next search.
    std::smatch found;
    ASSERT_TRUE(std::regex_search(out, found,
                                  std::regex(R"(\nmini console at start-up: info (\d+), warnings (\d+), errors (\d+)\n)")))
        << out;
    EXPECT_GT(std::stoi(found[1]), 0) << "start-up logs";
    // The time may fall anywhere from 0.500 to 0.599 s, which leaves room for the step in which
    // the press takes effect.
    ASSERT_TRUE(std::regex_search(out, found, std::regex(R"(\nlog console at 0\.5\d\d s: shown, (\d+) lines\n)"))) << out;
    EXPECT_GT(std::stoi(found[1]), 0);
    EXPECT_LE(std::stoi(found[1]), 100);
    EXPECT_TRUE(std::regex_search(out, std::regex(R"(\nmini console at 0\.5\d\d s: info 0, warnings 0, errors 0\n)")))
        << out;
    EXPECT_TRUE(std::regex_search(out, std::regex(R"(\nlog console at 1\.0\d\d s: hidden\n)"))) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex(R"(\npanels at 1\.0\d\d s: [^\n]* > DevelopersPanel; )"))) << out;
    EXPECT_NE(out.find("User progress for level HeroRoom reset."), std::string::npos) << out;

    ASSERT_TRUE(std::regex_search(
        out, found, std::regex(R"(\ndeveloper variables: (\d+) rows \((\d+) bool, (\d+) int, (\d+) drop-down\)\n)")))
        << out;
    // Each row counts as exactly one of the three kinds.
    EXPECT_EQ(std::stoi(found[1]), std::stoi(found[2]) + std::stoi(found[3]) + std::stoi(found[4]));
    // The product is above zero only if there is at least one int row and one drop-down row.
    EXPECT_GT(std::stoi(found[3]) * std::stoi(found[4]), 0);
    EXPECT_TRUE(std::regex_search(out, std::regex(R"(\nprogress at 2\.5\d\d s: Post\.Activated = true \(ReloadAll\)\n)")))
        << out;
    EXPECT_TRUE(std::regex_search(
        out, std::regex(R"(\nprogress at 3\.0\d\d s: BigDoor\.ReducerRepair = -3 \(ReloadAll\)\n)")))
        << out;
    EXPECT_FALSE(std::regex_search(out, std::regex(R"(\nprogress at 3\.5\d\d s: )"))) << "letters store nothing";
    EXPECT_TRUE(std::regex_search(
        out, std::regex(R"(\nprogress at 4\.0\d\d s: Flooding\.PumpStatus = Works \(ReloadAll\)\n)")))
        << out;

    ASSERT_TRUE(std::regex_search(
        out, found, std::regex(R"(\ndeveloper level list: (\d+) rows, content height (\d+), playable ([^\n]*)\n)")))
        << out;
    const int rows = std::stoi(found[1]);
    EXPECT_GT(rows, 10);
    // With 11 rows, 1100 for the rows and 12 gaps of 20 make 1340, the same as 120 * 11 + 20.
    EXPECT_EQ(std::stoi(found[2]), 120 * rows + 20) << "rows of 100 and 20 between and around";
    // The added separators let a whole name be found at either end of the list too, without
    // matching a longer name that merely contains it.
    const std::string playable = ", " + found[3].str() + ",";
    EXPECT_NE(playable.find(", LootRoom,"), std::string::npos) << playable;
    EXPECT_TRUE(std::regex_search(out, std::regex(R"(\nlevel loaded at \d\.\d{3} s: LootRoom \([0-9a-f]{32}\)\n)")))
        << out;
    EXPECT_NE(out.find("\nlevel LootRoom (2): from "), std::string::npos) << out;

    // The next run's editor reads what the first one saved.
    const AppTests::Result next = folder.Run(DebugRun + "--seconds 2 --input " + Script("DeveloperVariables.txt"));
    ASSERT_EQ(next.code, 0) << next.out << next.err;
    const std::string texts = AppTests::LineAfter(next.out, "texts on DeveloperQuestsPanel: ");
    // Name and value must stand next to each other, so a -3 belonging to another variable does not
    // count.
    EXPECT_NE(texts.find("\"BigDoor.ReducerRepair\", \"-3\""), std::string::npos) << texts;
    EXPECT_NE(texts.find("\"Flooding.PumpStatus\", \"Works\""), std::string::npos) << texts;
}

} // namespace
