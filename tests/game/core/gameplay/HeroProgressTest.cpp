/*
 * Plays content levels through the shell and compares what the hero carries with what the progress
 * manager records, in both directions. A shared helper starts the application if needed, loads a
 * level, runs the load to its end and hands out the hero, whose inventory is then counted by item
 * type. The progress is reached through the current game context, and the tests touch it only once
 * the application is started. In the play level, changes arrive while the hero is already there;
 * in the workshop, the inventory also has to reflect progress written before the level was loaded.
 */
#include "support/ShellFixture.h"
#include "game/core/GameContext.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/gameplay/Level.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/storage/UserLevelsInfo.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"

#include <memory>
#include <stdexcept>

namespace ShellTests {
namespace HeroProgressTests {
namespace {

using Core::CardState;
using Core::ProgressEventType;
using Core::ProgressManager;
using Core::GameContext;
using Core::Gameplay::Level;
using Nodus::GuidEx;
namespace HeroMisc = Assets::Scripts::LevelObjects::Models::HeroMisc;
namespace Progress = Core::CMDefines::Progress;
namespace Glue = Progress::Part1::Glue;

const GuidEx PlayLevel("e4aeb95557a4e6b199375e0b47b62c07");
// A card of the story catalogue in content/.
const GuidEx StoryCard("db6a51c63ee7866b13f252e4b9f5b1a3");

// The hero of a content level played through the shell, and what it carries.
class HeroProgressTest : public ShellTest {
protected:
    // A test may start the game first, to write its progress before the level comes up.
    HeroMisc::HeroModel& Hero(const GuidEx& levelId) {
        // An application that the test has already started is reused, so the level comes up with
        // the progress written to it beforehand.
        Core::ApplicationController* started = Core::ApplicationController::Instance();
        Core::ApplicationController& application = started != nullptr ? *started : StartApplication();
        Host::Task<void> load = application.LoadLevel(levelId);
        EXPECT_TRUE(Finish(load));
        auto* level = dynamic_cast<Level*>(application.ActiveLevel());
        // The cast gives null both when no level is active and when the active one is of another
        // type, so one check covers both. It throws because gtest's fatal assertions need a
        // function returning void, and this one must return a reference.
        if (level == nullptr || level->Hero() == nullptr) throw std::runtime_error("no hero came up");
        return *level->Hero();
    }

    // Counts by dynamic type, so an item of a class derived from Item counts as well. A null id
    // means that the id does not matter; otherwise the item must also carry that id.
    template <class Item> static int Carried(const HeroMisc::HeroModel& hero, const GuidEx* id = nullptr) {
        int count = 0;
        for (const auto& item : hero.Inventory())
            if (dynamic_cast<const Item*>(item.get()) != nullptr && (id == nullptr || item->Id() == *id)) ++count;
        return count;
    }
};

TEST_F(HeroProgressTest, TheHeadItemFollowsTheCrestAndThePlayLevelMirrorsNoQuestOrCard) {
    HeroMisc::HeroModel& hero = Hero(PlayLevel);
    EXPECT_EQ(Carried<HeroMisc::HairInventoryItem>(hero), 1);
    EXPECT_EQ(Carried<HeroMisc::CrestInventoryItem>(hero), 0);
    // The swap has to happen on the living hero, without a reload. Both counts are checked, since
    // a crest added beside the hair would satisfy the crest's count alone.
    GameContext::Current().Progress().SetBoolVariable(Progress::Loot::Crest, true, ProgressEventType::Normal);
    EXPECT_EQ(Carried<HeroMisc::HairInventoryItem>(hero), 0);
    EXPECT_EQ(Carried<HeroMisc::CrestInventoryItem>(hero), 1);
    GameContext::Current().Progress().SetBoolVariable(Progress::Loot::FermaGun, true, ProgressEventType::Normal);
    EXPECT_EQ(Carried<HeroMisc::FermaGunInventoryItem>(hero), 1);
    // The variable works both ways: clearing it takes the item out again.
    GameContext::Current().Progress().SetBoolVariable(Progress::Loot::FermaGun, false, ProgressEventType::Normal);
    EXPECT_EQ(Carried<HeroMisc::FermaGunInventoryItem>(hero), 0);

    // Outside the hub a found gum is not carried, and a collected card is not rebuilt from the progress.
    GameContext::Current().Progress().CompleteQuest(Glue::GumFound);
    GameContext::Current().Progress().SetStoryState(StoryCard, CardState::Collected);
    // Counted without an id, so a quest item or card of any id would fail here, not just the two
    // recorded above.
    EXPECT_EQ(Carried<HeroMisc::QuestItemInventoryItem>(hero), 0);
    EXPECT_EQ(Carried<HeroMisc::StoryChipInventoryItem>(hero), 0);
}

TEST_F(HeroProgressTest, WhatWasPickedUpInAPlayLevelCountsOnlyOnceTheHeroWalksIn) {
    HeroMisc::HeroModel& hero = Hero(PlayLevel);
    hero.AddToInventory(std::make_unique<HeroMisc::StoryChipInventoryItem>(StoryCard));
    hero.AddToInventory(std::make_unique<HeroMisc::QuestItemInventoryItem>(Glue::GumFound));
    // Both items are in the inventory by now, yet the progress must not know of them until the
    // event below is raised.
    EXPECT_EQ(GameContext::Current().Progress().GetStoryState(StoryCard), CardState::NotFound);
    EXPECT_FALSE(GameContext::Current().Progress().IsQuestCompleted(Glue::GumFound));
    // Raising the event directly spares the test from playing the level to that point. The
    // progress is read straight afterwards, so it has to be written within the call.
    hero.InteractionPart->OnWentIn.Raise();
    EXPECT_EQ(GameContext::Current().Progress().GetStoryState(StoryCard), CardState::Collected);
    EXPECT_TRUE(GameContext::Current().Progress().IsQuestCompleted(Glue::GumFound));
}

TEST_F(HeroProgressTest, InTheWorkshopTheHeroCarriesTheLootTotalTheQuestItemsAndTheCollectedCards) {
    StartApplication();
    // Written before the hero exists, so the first counts below come from an inventory filled out
    // of recorded progress.
    GameContext::Current().Progress().CompleteQuest(Glue::GumFound);
    GameContext::Current().Progress().SetStoryState(StoryCard, CardState::Collected);
    HeroMisc::HeroModel& hero = Hero(Progress::WorkshopLevelId);
    EXPECT_EQ(Carried<HeroMisc::QuestItemInventoryItem>(hero, &Glue::GumFound), 1);
    EXPECT_EQ(Carried<HeroMisc::StoryChipInventoryItem>(hero, &StoryCard), 1);
    ASSERT_EQ(Carried<HeroMisc::EquipmentInventoryItem>(hero), 1);

    // Handed over, read: no longer carried.
    GameContext::Current().Progress().CompleteQuest(Glue::GumConveyed);
    // Completing the second quest is what ends the carrying of the first one's item, so the count
    // still asks for the id of GumFound.
    EXPECT_EQ(Carried<HeroMisc::QuestItemInventoryItem>(hero, &Glue::GumFound), 0);
    GameContext::Current().Progress().SetStoryState(StoryCard, CardState::Read);
    EXPECT_EQ(Carried<HeroMisc::StoryChipInventoryItem>(hero, &StoryCard), 0);
}

// The loot a passed level recorded is what the hero carries in the hub, and paying into a repair re-reads it.
TEST_F(HeroProgressTest, TheWorkshopsLootIsTheRecordedTotalLessWhatRepairsTook) {
    Core::ApplicationController& application = StartApplication();
    ASSERT_NE(application.UserLevelsInfo(), nullptr);
    // The 12 recorded here is the count that the loot item shows below.
    application.UserLevelsInfo()->SetLevelPassed(PlayLevel, 10.0f, 12, {});
    HeroMisc::HeroModel& hero = Hero(Progress::WorkshopLevelId);
    // The pointer is kept across the payment below, so the second reading works only while the
    // same item stays in the inventory and is updated in place.
    const HeroMisc::EquipmentInventoryItem* loot = nullptr;
    for (const auto& item : hero.Inventory())
        if (auto* found = dynamic_cast<const HeroMisc::EquipmentInventoryItem*>(item.get())) loot = found;
    ASSERT_NE(loot, nullptr);
    EXPECT_EQ(loot->AvailableCount(), 12);
    // With 5 paid into the repair, the same item shows 12 - 5 = 7.
    GameContext::Current().Progress().SetIntVariable(Progress::Part3::Flooding::PumpRepair, 5, ProgressEventType::Normal);
    EXPECT_EQ(loot->AvailableCount(), 7);
}

} // namespace
} // namespace HeroProgressTests
} // namespace ShellTests
