#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The Workshop's readers: the hero walks over a story card and the first code card to the code reader and
// reads the code card there: the panel shows the units digit of the door's code for it and a dash for the four
// not found, while the hub plays on behind it (the first meeting with the robot had, so no scene stops the walk); a step on, the story reader reads the story card and shows its
// subject live inside an outline of 20 bricks, all of it gone with the panel. With the code stored beforehand
// the digit is the code's own.
TEST(CardReadersRunTest, TheReadersShowTheCardsBroughtToThem) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-card-readers-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const std::string command = "run --content " + AppTests::Quoted(content) + " --data " +
                                AppTests::Quoted(root / "data") +
                                " --level Workshop --from Level01 --progress Glue.Intro=true --seconds 13 --input " +
                                AppTests::Quoted(content / "scripts" / "CardReaders.txt");
    const AppTests::Result run = AppTests::Cogmire(command);
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(\ncode reader at \d+\.\d{3} s: \d - - - -\n)"))) << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(\npanels at [\d.]+ s: GamePanel > UICodeChipReaderPanel)")))
        << run.out;
    EXPECT_NE(run.out.find("\nhero interaction: ReadCodeChips with CodeReader-"), std::string::npos) << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(\nstory reader at \d+\.\d{3} s: Intro found, preview 20 bricks\n)")))
        << run.out;
    EXPECT_NE(run.out.find("\ndestroyed during play: CodeChipModel x1, CrumblingBrickModel x20, LampModel x1, StoryChipModel x1\n"),
              std::string::npos)
        << "the preview scene goes with the panel" << run.out;
    EXPECT_NE(run.out.find("\nhero inventory: EquipmentInventoryItem x0, HairInventoryItem x1\n"), std::string::npos)
        << "the cards went into the readers" << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;

    fs::remove_all(root);
    const AppTests::Result stored = AppTests::Cogmire(
        command + " --progress b164affc09ed91cb809ab5ba9879ec23=true --progress b9931a1164cd731da52c9f54b38172ac=12345");
    EXPECT_EQ(stored.code, 0) << stored.out;
    EXPECT_TRUE(std::regex_search(stored.out, std::regex(R"(\ncode reader at \d+\.\d{3} s: 5 - - - -\n)"))) << stored.out;
    fs::remove_all(root);
}

} // namespace
