#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The lines of a run that follow the interface, in order.
std::vector<std::string> InterfaceLines(const std::string& out) {
    std::vector<std::string> lines;
    const std::regex line(R"(\n((panels at|texts on|cursor on) [^\n]+))");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
        lines.push_back((*it)[1]);
    return lines;
}

// The start-up's first level (the intro slides) shows its story panel; Level01 asked for: the load shows its
// loading panel and the level its game panel. Esc opens the pause panel over the game panel; the first key on
// it only brings up the cursor frame on its default control; a second Esc returns to the game panel. The
// results screen comes up over the game panel as a popup; a key while it is up frames its default control,
// and the runner's choice on it, reported half a second after the press, returns to the game panel. The level
// stands while the pause panel covers the game panel, so its results screen comes 1.5 s later than its 3.5 s
// of level time; the dialog its circuit
// opens at the first step is still up whenever the game panel comes back (no key reached it).
TEST(InterfaceRunTest, TheRunFollowsThePlayerThroughThePanels) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-interface-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(root / "input.txt")
        << "0.5 Esc\n0.6 None\n1 UIMoveDown\n1.1 None\n2 Esc\n4.9 UIMoveRight\n5 None\n";
    const AppTests::Result run =
        AppTests::Cogmire("run --content " + AppTests::Quoted(fs::path(COGMIRE_SOURCE_DIR) / "content") +
                          " --data " + AppTests::Quoted(root / "data") +
                          " --level Level01 --seconds 6 --input " + AppTests::Quoted(root / "input.txt"));
    fs::remove_all(root);
    ASSERT_EQ(run.code, 0) << run.out << run.err;

    const std::vector<std::string> lines = InterfaceLines(run.out);
    const std::vector<std::string> expected{
        "panels at start-up: StoryPanel; popups: none",
        "panels at start-up: none; popups: none",
        "texts on LoadingLevelPanel: \"Loading…\"",
        "panels at start-up: LoadingLevelPanel; popups: none",
        "panels at start-up: none; popups: none",
        "texts on GamePanel: \"00:00\", \"0\"",
        "panels at start-up: GamePanel; popups: none",
        "texts on PausePanel: none",
        "panels at 0.517 s: GamePanel > PausePanel; popups: none",
        "cursor on PausePanel: ReplayBtn",
        "texts on GamePanel: \"Hey, get off me!\", \"00:01\", \"0\"",
        "panels at 2.017 s: GamePanel; popups: none",
        // Its caption is shown before the screen names the level.
        "texts on ResultsScreen: \" complete\"",
        "panels at 4.517 s: GamePanel; popups: ResultsScreen",
        "cursor on ResultsScreen: HomeBtn",
        "texts on GamePanel: \"Hey, get off me!\", \"00:03\", \"0\"",
        "panels at 6.033 s: GamePanel; popups: none",
    };
    ASSERT_GE(lines.size(), expected.size()) << run.out;
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected)
        << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

// A click tells what took its press. A click or a press that reaches nothing is a fault of the script: the
// run ends at once with exit code 1, standard error naming the line.
TEST(InterfaceRunTest, AClickOrPressThatReachesNothingEndsTheRunNamingItsLine) {
    struct Case {
        const char* script;
        const char* lastLine;
        const char* error;
    };
    const Case cases[] = {
        {"# the pause button, top right\n0.5 click:1820,980\n", "click at (1820, 980): PauseBtn", nullptr},
        // Above the buttons' strip, which the play screen takes presses on.
        {"0.5 None\n\n1 click:240,700\n", "click at (240, 700): nothing",
         "failed: input script line 3: click:240,700 reaches nothing: no control of the interface is under "
         "that "
         "point\n"},
        // The pause covers the play screen, and its bubble with it.
        {"0.5 Esc\n0.6 None\n1 press:Nowhere\n", "paused at 0.517 s\nbubble hidden at 0.517 s",
         "failed: input script line 3: press:Nowhere reaches nothing: no shown control of the active panel "
         "is "
         "named so or shows that text\n"},
    };
    const fs::path root = fs::temp_directory_path() / ("cogmire-reach-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        fs::remove_all(root);
        fs::create_directories(root);
        std::ofstream(root / "input.txt") << c.script;
        const AppTests::Result run =
            AppTests::Cogmire("run --content " + AppTests::Quoted(AppTests::ProjectContent()) + " --data " +
                              AppTests::Quoted(root / "data") + " --level Level01 --seconds 1.5 --input " +
                              AppTests::Quoted(root / "input.txt"));
        if (c.error == nullptr) {
            EXPECT_EQ(run.code, 0) << c.script << run.out << run.err;
            EXPECT_NE(run.out.find(std::string("\n") + c.lastLine + "\n"), std::string::npos)
                << c.script << run.out;
            EXPECT_EQ(run.err, "") << c.script;
            continue;
        }
        EXPECT_EQ(run.code, 1) << c.script << run.out;
        EXPECT_EQ(run.err, c.error) << c.script;
        // Nothing after the line that failed: no play summary, no saves.
        const std::string end = std::string("\n") + c.lastLine + "\n";
        ASSERT_GE(run.out.size(), end.size()) << c.script << run.out;
        EXPECT_EQ(run.out.substr(run.out.size() - end.size()), end) << c.script << run.out;
    }
    fs::remove_all(root);
}

} // namespace
