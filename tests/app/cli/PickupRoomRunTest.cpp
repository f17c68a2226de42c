#include "app/cli/CogmireProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The pickup room: walking right the hero crosses loot of costs 1, 2 and 3, a key, charges, a story card, a
// quest item and a helm, and carries one of each at the end, the loot as one stack of 6; nothing was used.
TEST(PickupRoomRunTest, WalkingRightTheHeroCarriesOneOfEachPickup) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-pickup-room-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run = AppTests::Cogmire(
        "run --content " + AppTests::Quoted(content) + " --data " + AppTests::Quoted(root / "data") +
        " --level PickupRoom --seconds 5 --input " + AppTests::Quoted(content / "scripts" / "WalkRight.txt"));
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("\nhero inventory: HairInventoryItem x1, EquipmentInventoryItem x6, KeyInventoryItem x1 Green, "
                           "ChargeInventoryItem x5, StoryChipInventoryItem x1 5a1e0000000000000000000000000001, "
                           "QuestItemInventoryItem x1 5a1e0000000000000000000000000002, HelmInventoryItem x1\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\nhero interactions: none\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\ndestroyed during play: ChargeModel x1, EquipmentModel x3, HelmMapItemModel x1, "
                           "KeyModel x1, QuestItemMapItemModel x1, StoryChipModel x1\n"),
              std::string::npos)
        << run.out;
    fs::remove_all(root);
}

// The pickup room left standing: the loot shows each piece in the material of its worth, the story card the
// look of its kind and the quest item, without a map look of its own, the default; nothing was picked up.
TEST(PickupRoomRunTest, StandingTheLootAndCardsShowTheirLooks) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-pickup-looks-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run = AppTests::Cogmire("run --content " + AppTests::Quoted(content) + " --data " +
                                                   AppTests::Quoted(root / "data") + " --level PickupRoom --seconds 5");
    fs::remove_all(root);
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("\nview EquipmentView Level/Root/Iron: type Screw, cost Iron, mesh Screw, material Iron, "
                           "shown yes\n"
                           "view EquipmentView Level/Root/Brass: type Screw, cost Brass, mesh Screw, material Brass, "
                           "shown yes\n"
                           "view EquipmentView Level/Root/Titanium: type Screw, cost Titanium, mesh Screw, material "
                           "Titanium, shown yes\n"
                           "view StoryChipView Level/Root/StoryCard: look StoryCardYellow, shown yes\n"
                           "view QuestItemMapItemView Level/Root/QuestItem: look QuestItem, shown yes\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("\neffect TakeCollectableEffect "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
}

// Held by a touch on the on-screen button, the hero walks through the pickups: the part's cast pressed it,
// and the play screen shows the loot and an icon for the key, the story card and the quest item; the
// bubble comes up over the button at the end.
TEST(PickupRoomRunTest, ATouchOnTheScreenButtonWalksTheHeroAndTheHudTellsWhatItCarries) {
    const AppTests::RunFolder folder("pickup-touch");
    const AppTests::Result run = folder.Run("run --level PickupRoom --seconds 5 --input " +
                                            AppTests::Quoted(AppTests::ProjectContent() / "scripts" / "TouchRight.txt"));
    EXPECT_EQ(run.code, 0) << run.out;
    // The play ends in the room's section, where its screen's lines fall.
    const std::vector<std::string> sections = AppTests::Sections(run.out);
    ASSERT_GE(sections.size(), 3u) << run.out;
    const std::string& room = sections[1];
    EXPECT_EQ(room.rfind("level PickupRoom (1): from 0.000 s\n", 0), 0u) << run.out;
    EXPECT_TRUE(std::regex_search(room, std::regex(R"(\ninput: last source II at 0\.\d{3} s\n)"))) << run.out;
    EXPECT_NE(room.find("\nhero inventory: HairInventoryItem x1, EquipmentInventoryItem x6, KeyInventoryItem x1"),
              std::string::npos)
        << run.out;
    std::smatch hud;
    ASSERT_TRUE(std::regex_search(
        room, hud,
        std::regex(R"(\nhud at 5\.000 s: timer 00:0\d, loot 6, items key story quest, buttons 6 shown, cast presses (\d+)\n)")))
        << run.out;
    EXPECT_GE(std::stoi(hud[1]), 1) << run.out;
    EXPECT_TRUE(std::regex_search(room, std::regex(R"(\nbubble at \d+\.\d{3} s: PushOnButton over \w+\n)")))
        << run.out;
}

// Stopped at the button past the pickups, a press of Use runs the hero's one-second push on it.
TEST(PickupRoomRunTest, UsingTheButtonAtTheEndIsReportedWithItsTimes) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-pickup-use-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run =
        AppTests::Cogmire("run --content " + AppTests::Quoted(content) + " --data " +
                          AppTests::Quoted(root / "data") + " --level PickupRoom --seconds 7 --input " +
                          AppTests::Quoted(content / "scripts" / "WalkRightAndUse.txt"));
    EXPECT_EQ(run.code, 0) << run.out;
    std::smatch use;
    ASSERT_TRUE(std::regex_search(
        run.out, use,
        std::regex(R"(\nhero interaction: PushOnButton with Button-\d+ at (\d+\.\d{3}) s, ended at (\d+\.\d{3}) s\n)")))
        << run.out;
    EXPECT_NEAR(std::stof(use[2]) - std::stof(use[1]), 1.0f, 0.05f) << run.out;
    fs::remove_all(root);
}

// Past the button, the story reader takes the card the hero picked up on its way: the card flies in, the
// reader's panel opens over the play screen, and Esc closes it, which ends the reading half a use later.
TEST(PickupRoomRunTest, TheStoryReaderReadsTheCardAndTheReadingEndsWithItsPanel) {
    const fs::path root = fs::temp_directory_path() / ("cogmire-pickup-read-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path content = fs::path(COGMIRE_SOURCE_DIR) / "content";
    const AppTests::Result run =
        AppTests::Cogmire("run --content " + AppTests::Quoted(content) + " --data " +
                          AppTests::Quoted(root / "data") + " --level PickupRoom --seconds 10 --input " +
                          AppTests::Quoted(content / "scripts" / "WalkRightAndRead.txt"));
    EXPECT_EQ(run.code, 0) << run.out;
    std::smatch read;
    ASSERT_TRUE(std::regex_search(
        run.out, read,
        std::regex(R"(\nhero interaction: ReadStoryChips with StoryReader-\d+ at (\d+\.\d{3}) s, ended at (\d+\.\d{3}) s\n)")))
        << run.out;
    // Half a use, one card's flight and pause, the panel until Esc at 9.5 s of level time, half a use.
    EXPECT_GT(std::stof(read[2]) - std::stof(read[1]), 1.5f) << run.out;
    EXPECT_NEAR(std::stof(read[2]), 10.0f, 0.05f) << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(\npanels at [\d.]+ s: GamePanel > UIStoryChipReaderPanel)")))
        << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(\nsignal StoryReader-\d+\.Inserted x1\n)"))) << run.out;
    EXPECT_NE(run.out.find("\n0 warnings and errors in the log\n"), std::string::npos) << run.out;
    fs::remove_all(root);
}

} // namespace
