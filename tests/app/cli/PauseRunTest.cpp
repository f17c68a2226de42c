#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace PauseRunTests {
namespace {

namespace fs = std::filesystem;

// The lines of a run about the pause panel, the settings and the routes, in order.
std::vector<std::string> PauseLines(const std::string& out) {
    std::vector<std::string> lines;
    const std::regex line(
        R"(\n((panels at [0-9]|settings changed at|route |loaded after the route|warning: )[^\n]*))");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
        lines.push_back((*it)[1]);
    return lines;
}

// Esc opens the pause panel over the play screen; its sound button mutes both groups, then unmutes both;
// Replay locks the panel and restarts Level01, so the second Replay, pressed while the panel is still up,
// starts no second route.
TEST(PauseRunTest, ThePausePanelMutesUnmutesAndReplaysOnce) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-pause-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(root / "input.txt") << "0.5 Esc\n0.6 None\n1 press:SoundMuteBtn\n1.5 press:SoundMuteBtn\n"
                                         "2 press:ReplayBtn\n2.1 press:ReplayBtn\n";
    const AppTests::Result run =
        AppTests::Cogmire("run --content " + AppTests::Quoted(fs::path(COGMIRE_SOURCE_DIR) / "content") +
                          " --data " + AppTests::Quoted(root / "data") +
                          " --level Level01 --seconds 4 --input " + AppTests::Quoted(root / "input.txt"));
    fs::remove_all(root);
    ASSERT_EQ(run.code, 0) << run.out << run.err;

    const std::string rest = ", fps 60, resolution One, show fps off, debug off, touch controls off";
    const std::vector<std::string> expected{
        "panels at 0.517 s: GamePanel > PausePanel; popups: none",
        "settings changed at 1.000 s: effects muted, music 0.500" + rest,
        "settings changed at 1.000 s: effects muted, music muted" + rest,
        "settings changed at 1.500 s: effects 0.500, music muted" + rest,
        "settings changed at 1.500 s: effects 0.500, music 0.500" + rest,
        "route PressingOnButtonOfRestart: next level Level01, door 00000000000000000000000000000000; advert "
        "not shown",
        "panels at 2.500 s: none; popups: none",
        "panels at 2.500 s: LoadingLevelPanel; popups: none",
        "panels at 2.583 s: none; popups: none",
        "panels at 2.583 s: GamePanel; popups: none",
        "loaded after the route: Level01",
    };
    const std::vector<std::string> lines = PauseLines(run.out);
    ASSERT_GE(lines.size(), expected.size()) << run.out;
    // Then the runner's own end of the play takes the level home.
    EXPECT_EQ(
        std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(expected.size())),
        expected)
        << run.out;
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.starts_with("route PressingOnButtonOfRestart"); }),
        1)
        << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

} // namespace
} // namespace PauseRunTests
