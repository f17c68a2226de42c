#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Runs of the workshop on a data folder of the test's own, which outlives each run. The hub is entered from a
// level: a first start would open the start menu by itself.
class WorkshopSettingsRunTest : public ::testing::Test {
protected:
    WorkshopSettingsRunTest()
        : root(fs::temp_directory_path() / ("cogmire-workshop-settings-" + std::to_string(::getpid()))) {
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~WorkshopSettingsRunTest() override { fs::remove_all(root); }

    AppTests::Result Run(const std::string& options) const {
        return AppTests::Cogmire("run --content " + AppTests::Quoted(AppTests::ProjectContent()) + " --data " +
                                 AppTests::Quoted(root / "data") + " --level Workshop --from Level01 " + options);
    }
    std::string Script(const std::string& name, const std::string& lines) const {
        const fs::path path = root / name;
        std::ofstream(path) << lines;
        return AppTests::Quoted(path);
    }

    fs::path root;
};

// From the start menu through the settings: German at the click, the responder from the third hidden click,
// 30 frames a second, back to the menu and on into play; the next run starts in German.
TEST_F(WorkshopSettingsRunTest, TheSettingsFromTheStartMenuHoldAcrossRuns) {
    const fs::path input = AppTests::ProjectContent() / "scripts" / "WorkshopSettings.txt";
    const AppTests::Result run =
        Run("--seconds 6 --discovery-port 0 --input " + AppTests::Quoted(input));
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    for (const char* line : {
             "\npanels at 0.517 s: GamePanel > PausePanel; popups: none\n",
             "\npanels at 1.000 s: GamePanel > PausePanel > SettingsPanel; popups: none\n",
             "\npanels at 1.500 s: GamePanel > PausePanel > SettingsPanel; popups: SelectLanguagePanel\n",
             "\nlanguage at 1.983 s: Deutsch (15), 2 packs\n",
             "\nclick at (1900, 1060): UnlockDevelopModeBtn\n",
             "\nsettings changed at 4.000 s: effects 0.500, music 0.500, fps 30, resolution One, show fps off, "
             "debug off, touch controls off\n",
             "\npanels at 5.000 s: GamePanel; popups: none\n",
             "\n0 warnings and errors in the log\n",
         })
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(\ndebug discovery at 3\.400 s: listening on 127\.0\.0\.1:[1-9]\d*\n)")))
        << run.out;
    EXPECT_EQ(run.out.find("debug switch at"), std::string::npos) << "no tool spoke";

    const AppTests::Result next = Run("--seconds 1");
    ASSERT_EQ(next.code, 0) << next.out << next.err;
    EXPECT_NE(next.out.find("\nlanguage at start-up: Deutsch (15), 2 packs\n"), std::string::npos) << next.out;
}

// Continue below this platform's minimum opens the update notice over the menu; another platform's minimum
// lets the player on.
TEST_F(WorkshopSettingsRunTest, ContinueBelowThePlatformsMinimumOpensTheUpdateNotice) {
    const std::string input = Script("continue.txt", "0.5 key:Escape\n1.0 press:ContinueBtn\n");
    struct Case {
        const char* remote;
        const char* panels;
    };
    const Case cases[] = {
        {"MinVersion_Standalone=99.0", "\npanels at 1.000 s: GamePanel > PausePanel; popups: UpdateVersionPanel\n"},
        {"MinVersion_Android=99.0", "\npanels at 1.000 s: GamePanel; popups: none\n"},
    };
    for (const Case& c : cases) {
        const AppTests::Result run = Run(std::string("--seconds 2 --remote ") + c.remote + " --input " + input);
        ASSERT_EQ(run.code, 0) << c.remote << run.out << run.err;
        EXPECT_NE(run.out.find(c.panels), std::string::npos) << c.remote << run.out;
    }
}

// Over the free hub the start menu holds the hero and leaves the level running, the camera drawn in closer.
TEST_F(WorkshopSettingsRunTest, TheStartMenuFloatsOverTheLiveHubWithTheHeroHeld) {
    const AppTests::Result run = Run("--seconds 2 --input " + Script("menu.txt", "0.5 key:Escape\n"));
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("\npanels at 0.517 s: GamePanel > PausePanel; popups: none\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("\npaused at"), std::string::npos) << "the level is not paused: " << run.out;
    EXPECT_NE(run.out.find("level time 2.500 s"), std::string::npos) << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(\nhero at \([^\n]*, input off, explored)"))) << run.out;
    std::smatch depth;
    ASSERT_TRUE(std::regex_search(run.out, depth, std::regex(R"(\ncamera at \([-\d.]+, [-\d.]+, (-[\d.]+)\)\n)")))
        << run.out;
    EXPECT_GT(std::stof(depth[1]), -8.0f) << "nearer than the play camera's -8";
}

} // namespace
