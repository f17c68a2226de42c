#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace HudRunTests {
namespace {

namespace fs = std::filesystem;

// The lines of a run that follow the play screen, in order.
std::vector<std::string> HudLines(const std::string& out) {
    std::vector<std::string> lines;
    const std::regex line(R"(\n((paused at|resumed at|view mode|window at|window closed at|panels at [0-9])[^\n]*))");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
        lines.push_back((*it)[1]);
    return lines;
}

class HudRunTest : public ::testing::Test {
protected:
    HudRunTest() : mRoot(fs::temp_directory_path() / ("cogmire-hud-" + std::to_string(::getpid()))) {
        fs::remove_all(mRoot);
        fs::create_directories(mRoot);
    }
    ~HudRunTest() override { fs::remove_all(mRoot); }

    AppTests::Result Play(const std::string& script, float seconds) {
        fs::remove_all(mRoot / "data");
        std::ofstream(mRoot / "input.txt") << script;
        return AppTests::Cogmire("run --content " + AppTests::Quoted(fs::path(COGMIRE_SOURCE_DIR) / "content") +
                                 " --data " + AppTests::Quoted(mRoot / "data") + " --level Level01 --seconds " +
                                 std::to_string(seconds) + " --input " + AppTests::Quoted(mRoot / "input.txt"));
    }

    fs::path mRoot;
};

// Esc opens the pause panel over the play screen and pauses the level for the half second until the second
// Esc: 32 of the 115 steps of 1.8 s are not played. The dialog Level01's circuit opens at its first step
// outlasts both Escs and the pause and closes at the Jump.
TEST_F(HudRunTest, EscPausesTheLevelAndTheFirstDialogWaitsForTheJump) {
    const AppTests::Result run = Play("0.5 Esc\n0.6 None\n1.0 Esc\n1.1 None\n2.0 Jump\n2.1 None\n", 1.8f);
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("\nplayed 1.800 s: 83 fixed steps of the level"), std::string::npos) << run.out;
    const std::vector<std::string> expected{
        "view mode Normal at start-up",
        "window at start-up: UIDialog \"Hey, get off me!\"",
        "window at start-up: UIMonolog \"Hey, get off me!\"",
        "window closed at 0.017 s: UIMonolog",
        "panels at 0.517 s: GamePanel > PausePanel; popups: none",
        "paused at 0.517 s",
        "panels at 1.017 s: GamePanel; popups: none",
        "resumed at 1.017 s",
    };
    const std::vector<std::string> lines = HudLines(run.out);
    ASSERT_GE(lines.size(), expected.size()) << run.out;
    // Then the runner's own end of the play loads the hub.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected)
        << run.out;

    const AppTests::Result longer = Play("0.5 Esc\n0.6 None\n1.0 Esc\n1.1 None\n2.0 Jump\n2.1 None\n", 2.5f);
    ASSERT_EQ(longer.code, 0) << longer.out << longer.err;
    const std::vector<std::string> later = HudLines(longer.out);
    ASSERT_GE(later.size(), expected.size() + 1) << longer.out;
    EXPECT_EQ(later[expected.size()], "window closed at 2.017 s: UIDialog") << longer.out;
}

// A focus loss covers the play screen and pauses; Esc under the cover only lifts it, the next Esc opens the
// pause panel, under which a focus loss brings no cover.
TEST_F(HudRunTest, AFocusLossCoversThePlayScreenUntilTheNextAction) {
    const AppTests::Result run = Play("0.3 focus:lost\n0.4 focus:back\n0.6 Esc\n0.7 None\n0.8 Esc\n0.9 None\n"
                                      "1.0 focus:lost\n1.1 focus:back+Esc\n1.2 None\n",
                                      1.5f);
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    const std::vector<std::string> lines = HudLines(run.out);
    const std::vector<std::string> expected{
        "view mode Normal at start-up",
        "window at start-up: UIDialog \"Hey, get off me!\"",
        "window at start-up: UIMonolog \"Hey, get off me!\"",
        "window closed at 0.017 s: UIMonolog",
        "paused at 0.317 s",
        "resumed at 0.617 s",
        "panels at 0.817 s: GamePanel > PausePanel; popups: none",
        "paused at 0.817 s",
        "panels at 1.117 s: GamePanel; popups: none",
        "resumed at 1.117 s",
    };
    ASSERT_GE(lines.size(), expected.size()) << run.out;
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected)
        << run.out;
}

} // namespace
} // namespace HudRunTests
