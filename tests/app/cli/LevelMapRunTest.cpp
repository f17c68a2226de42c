#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class LevelMapRunTest : public ::testing::Test {
protected:
    LevelMapRunTest() : root(fs::temp_directory_path() / ("cogmire-level-map-" + std::to_string(::getpid()))) {
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~LevelMapRunTest() override { fs::remove_all(root); }

    fs::path root;
};

// With the glue quest done, the terminal's map opens both lessons, animated at the first showing only; the
// cursor shows the information of the levels it passes, a locked one among them, and the pick stays the
// terminal's selection when the map opens again.
TEST_F(LevelMapRunTest, TheFirstShowingOpensBothLessonsAndThePickIsSelectedAtTheNext) {
    const fs::path input = AppTests::ProjectContent() / "scripts" / "LevelMap.txt";
    const AppTests::Result run = AppTests::Cogmire(
        "run --content " + AppTests::Quoted(AppTests::ProjectContent()) + " --data " +
        AppTests::Quoted(root / "data") +
        " --level Workshop --from Level01 --quest 6dfe6857daf994e396f041dfd674d3e7 --seconds 12 --input " + AppTests::Quoted(input));
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    std::size_t at = 0;
    for (const char* line : {
             "\nlevel map at 5.050 s: 4 levels, 2 open, 2 just opened, 0 gates open; selected First lesson\n",
             "\nlevel info at 5.050 s: First lesson, open, best none, deaths 0, loot 0/?, items 0/?\n",
             "\nlevel info at 5.517 s: Second lesson, open, best none, deaths 0, loot 0/?, items 0/?\n",
             "\nlevel info at 6.017 s: First steps, locked, best none, deaths 0, loot 0/?, items 0/?\n",
             "\nlevel info at 6.517 s: Second lesson, open, best none, deaths 0, loot 0/?, items 0/?\n",
             "\npanels at 7.500 s: GamePanel; popups: none\n",
             "\nlevel map at 10.050 s: 4 levels, 2 open, 0 just opened, 0 gates open; selected Second lesson\n",
             "\n0 warnings and errors in the log\n",
         }) {
        const std::size_t found = run.out.find(line, at);
        EXPECT_NE(found, std::string::npos) << line << " in order\n" << run.out;
        if (found != std::string::npos) at = found;
    }
    // The information shows again only when it changes: the second showing is on the level shown last.
    EXPECT_EQ(run.out.find("\nlevel info at 10.050 s"), std::string::npos) << run.out;
}

} // namespace
