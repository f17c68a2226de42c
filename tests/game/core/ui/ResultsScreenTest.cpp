#include "support/ShellFixture.h"

#include "game/core/GameContext.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/core/gameplay/HeroLevelStatistics.h"
#include "game/core/gameplay/Level.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIStaticTextLocalizator.h"
#include "game/core/ui/common/UIAnimationPlayer.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/game/UIGameSuccessAchievement.h"
#include "game/core/ui/game/UIGameSuccessPanel.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/levelobjects/models/actions/ResultsTableModel.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/common/ports/PortListener.h"
#include "game/levelobjects/models/heromisc/EquipmentInventoryItem.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/heromisc/StoryChipInventoryItem.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/AnimationState.h"
#include "host/audio/AudioClip.h"
#include "host/core/SceneObject.h"
#include "host/render/Sprite.h"
#include "host/time/Time.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "nodus/step/Step.h"

#include <memory>
#include <string>
#include <vector>

namespace ShellTests {
namespace ResultsScreenTests {
namespace {

using Core::Gameplay::Level;
using Core::UI::UIGameSuccessPanel;
using Core::UI::UIGameSuccessPanel_Achievement;
using Assets::Scripts::LevelObjects::Models::Actions::ResultsTableModel;
namespace Common = Assets::Scripts::LevelObjects::Models::Common;
namespace HeroMisc = Assets::Scripts::LevelObjects::Models::HeroMisc;

const Nodus::GuidEx Level01("e4aeb95557a4e6b199375e0b47b62c07");
// Story cards of the catalogue: a red one and a green one.
const Nodus::GuidEx Intro("db6a51c63ee7866b13f252e4b9f5b1a3");
const Nodus::GuidEx AboutCleaner("317eb695aa03c9dbe348070f530c3b10");
// A quest item the quest catalogue lacks.
const Nodus::GuidEx Unlisted("7e570000000000000000000000000071");

// What Level01 holds for one test: its loot and its unique items.
struct Holdings {
    int AvailableLoot = 0;
    std::vector<std::string> QuestItems;
    std::vector<std::string> StoryCards;
};

// Level01 with the holdings the test gives its catalogue entry, played through the application; the results
// screen comes from the level's own results block, whose choices are recorded.
class ResultsScreenTest : public ShellTest {
protected:
    void Load(const Holdings& holdings, const std::vector<Nodus::GuidEx>& heldBefore = {}) {
        nlohmann::json levels = ReadJson("definitions/LevelsDefines.asset");
        for (auto& entry : levels["fields"]["Levels"])
            if (entry["Name"] == "Level01") {
                entry["AvailableLoot"] = holdings.AvailableLoot;
                entry["QuestItems"] = holdings.QuestItems;
                entry["StoryCards"] = holdings.StoryCards;
            }
        WriteJson("definitions/LevelsDefines.asset", levels);
        application = &StartApplication();
        // The headless catalogue keeps only the paths of its sprites.
        for (auto& type : Core::GameContext::Current().Stories()->Types)
            type.UIIcon.SetValue(type.StoryType == Core::StoryTypes::Red ? &red : &green);
        for (const Nodus::GuidEx& card : heldBefore)
            Core::GameContext::Current().Progress().SetStoryState(card, Core::ProgressManager::CardState::Collected);
        Host::Task<void> load = application->LoadLevel(Level01);
        ASSERT_TRUE(Finish(load));
        level = dynamic_cast<Level*>(application->ActiveLevel());
        ASSERT_NE(level, nullptr);
        results = level->GetResultsTableModel();
        ASSERT_NE(results, nullptr);
        results->HidePort->AddPort(&hideListener);
        level->OnRouteTaken.Add([this](const Core::Gameplay::LevelRoute&) { ++routes; });
    }

    // Plays until the level's step time, then signals the results block.
    UIGameSuccessPanel* ShowAt(float levelTime) {
        RunUntil([&] { return level->Step()->Time() >= levelTime; });
        results->ShowPort->Execute();
        level->ManagedFixedUpdate();
        auto* screen = dynamic_cast<UIGameSuccessPanel*>(results->InteractionUI());
        if (screen != nullptr) {
            homes = screen->OnHomeClick.Subscribe([this](UIGameSuccessPanel*) { ++homeReports; });
            repeats = screen->OnRepeatClick.Subscribe([this](UIGameSuccessPanel*) { ++repeatReports; });
        }
        return screen;
    }
    HeroMisc::HeroModel& Hero() { return *level->Hero(); }

    // Frames until the count is over, each counter's texts in the order shown.
    void RecordCount(const UIGameSuccessPanel& screen) {
        Note(screen);
        for (int i = 0; i < 1200 && screen.Counting(); ++i) {
            engine->loop().RunFrame();
            Note(screen);
        }
    }
    void Note(const UIGameSuccessPanel& screen) {
        if (loot.empty() || loot.back() != screen.LootTxt->text) loot.push_back(screen.LootTxt->text);
        if (times.empty() || times.back() != screen.RunTimeTxt->text) times.push_back(screen.RunTimeTxt->text);
    }
    static float MedalTime(const Core::UI::UIAnimationPlayer* player) {
        const Host::AnimationState* state = player->Animation->GetState(player->Animation->clip->name());
        return state != nullptr ? state->normalizedTime() : 0.0f;
    }
    static void Click(Core::UI::UIButton* button) {
        button->ManualPressDown(nullptr);
        button->ManualPressUp(nullptr);
    }
    std::vector<UIGameSuccessPanel_Achievement*> Icons(const UIGameSuccessPanel& screen) {
        std::vector<UIGameSuccessPanel_Achievement*> icons;
        for (const auto& item : screen.AllUniqueItems()) icons.push_back(item.UIInstance);
        return icons;
    }
    static bool Open(const UIGameSuccessPanel_Achievement* icon) { return !icon->UnknownIconImg->sceneObject().activeSelf(); }

    Host::Sprite red;
    Host::Sprite green;
    ApplicationController* application = nullptr;
    Level* level = nullptr;
    ResultsTableModel* results = nullptr;
    std::vector<std::string> loot;
    std::vector<std::string> times;
    int hides = 0;
    int routes = 0;
    int homeReports = 0;
    int repeatReports = 0;
    Nodus::Subscription homes;
    Nodus::Subscription repeats;
    Common::PortListener hideListener{Common::PortListener::High([this] { ++hides; })};
};

// Loot 3 of 5 and 2.5 s counted in steps; of the quest item and the two cards, the red card was held before
// the run and the green one is taken in it: only the green one lights up, and no item medal is won.
TEST_F(ResultsScreenTest, TheCountsRunInStepsAndOnlyTheItemsTakenInThisRunLightUp) {
    ASSERT_NO_FATAL_FAILURE(Load({5, {Unlisted.ToString()}, {Intro.ToString(), AboutCleaner.ToString()}}, {Intro}));
    Hero().AddToInventory(std::make_unique<HeroMisc::EquipmentInventoryItem>(3));
    Hero().AddToInventory(std::make_unique<HeroMisc::StoryChipInventoryItem>(AboutCleaner));
    UIGameSuccessPanel* screen = ShowAt(2.5f);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Caption->Target->text, "L01 complete") << "the short name of the level's text";
    ASSERT_NE(screen->Statistics(), nullptr);
    EXPECT_EQ(screen->Statistics()->Current()->RunTimeAchievement, Core::UI::RunTimeAchievement::Gold);
    EXPECT_FALSE(screen->AllItemsFoundInPreviousSession());
    EXPECT_FALSE(screen->AllItemsFoundInCurrentSession()) << "the quest item is still missing";

    const std::vector<UIGameSuccessPanel_Achievement*> icons = Icons(*screen);
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0]->IconImg->sprite, screen->DefaultQuestItemIcon) << "a quest item the catalogue lacks";
    EXPECT_EQ(icons[1]->IconImg->sprite, &red) << "the icon of the card's kind";
    EXPECT_EQ(icons[2]->IconImg->sprite, &green);
    EXPECT_EQ(icons[2]->StrokeIconImg->sprite, &green);
    EXPECT_EQ(std::vector<bool>({Open(icons[0]), Open(icons[1]), Open(icons[2])}), std::vector<bool>({false, true, false}));
    EXPECT_EQ(screen->ChangedUniqueItems(), std::vector<std::size_t>{2});
    EXPECT_TRUE(screen->Counting());

    RecordCount(*screen);
    EXPECT_FALSE(screen->Counting());
    EXPECT_EQ(loot, (std::vector<std::string>{"0/5", "1/5", "2/5", "3/5"}));
    EXPECT_EQ(times, (std::vector<std::string>{"00:00", "00:01", "00:02"}));
    EXPECT_EQ(std::vector<bool>({Open(icons[0]), Open(icons[1]), Open(icons[2])}), std::vector<bool>({false, true, true}));
    EXPECT_EQ(screen->RunTimeMedalIconImg->sprite, screen->GoldRunTimeAchievementSpt);
    EXPECT_EQ(MedalTime(screen->RunTimeMedalAchievementAnim), 1.0f);
    EXPECT_EQ(MedalTime(screen->LootMedalAchievementAnim), 0.0f) << "not all the loot";
    EXPECT_EQ(MedalTime(screen->FoundItemsMedalAchievementAnim), 0.0f);
    EXPECT_TRUE(screen->FoundItemsIconImg->sceneObject().activeSelf());
    EXPECT_EQ(homeReports + repeatReports, 0) << "nothing is chosen by the count";
}

// Home in the middle of the count: the final numbers, the time medal and the green card at once, the
// completion sound, the input locked; the choice is reported half a second later, once, whatever else is
// pressed meanwhile.
TEST_F(ResultsScreenTest, HomeDuringTheCountShowsTheEndAtOnceAndReportsHalfASecondLater) {
    ASSERT_NO_FATAL_FAILURE(Load({5, {}, {AboutCleaner.ToString()}}));
    Hero().AddToInventory(std::make_unique<HeroMisc::EquipmentInventoryItem>(3));
    Hero().AddToInventory(std::make_unique<HeroMisc::StoryChipInventoryItem>(AboutCleaner));
    UIGameSuccessPanel* screen = ShowAt(2.5f);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(RunUntil([&] { return screen->LootTxt->text == "1/5"; }, 600));
    ASSERT_TRUE(screen->Counting());

    Click(screen->HomeBtn);
    EXPECT_FALSE(screen->Counting());
    EXPECT_TRUE(screen->IsInputLocked());
    EXPECT_EQ(screen->LootTxt->text, "3/5");
    EXPECT_EQ(screen->RunTimeTxt->text, "00:02");
    EXPECT_EQ(screen->RunTimeMedalIconImg->sprite, screen->GoldRunTimeAchievementSpt);
    EXPECT_EQ(MedalTime(screen->RunTimeMedalAchievementAnim), 1.0f);
    EXPECT_TRUE(Open(Icons(*screen)[0]));
    EXPECT_EQ(MedalTime(screen->FoundItemsMedalAchievementAnim), 1.0f) << "the only item is now held";
    ASSERT_NE(screen->AudioSource, nullptr);
    EXPECT_EQ(screen->AudioSource->Clip(), screen->CountdownCompleteClip);
    EXPECT_EQ(homeReports, 0);

    const double clicked = engine->time().unscaledTimeAsDouble();
    Click(screen->RepeatBtn);
    Click(screen->HomeBtn);
    ASSERT_TRUE(RunUntil([&] { return homeReports > 0; }, 120));
    const double reported = engine->time().unscaledTimeAsDouble() - clicked;
    EXPECT_GE(reported, 0.5);
    EXPECT_LT(reported, 0.5 + 2.5 / 60.0);
    engine->loop().RunFrame();
    engine->loop().RunFrame();
    EXPECT_EQ(homeReports, 1);
    EXPECT_EQ(repeatReports, 0);
    EXPECT_EQ(hides, 1) << "the block acts on the choice";
    EXPECT_EQ(routes, 0);
}

// A run under one second counts no time; a level without loot wins the loot medal in the count.
TEST_F(ResultsScreenTest, ARunUnderASecondShowsNoTimeAndNoLootWinsTheLootMedal) {
    ASSERT_NO_FATAL_FAILURE(Load({0, {}, {}}));
    UIGameSuccessPanel* screen = ShowAt(0.5f);
    ASSERT_NE(screen, nullptr);
    ASSERT_LT(*screen->Statistics()->Current()->RunTime, 1.0f);
    RecordCount(*screen);
    EXPECT_EQ(times, std::vector<std::string>{"00:00"});
    EXPECT_EQ(loot, std::vector<std::string>{"0/0"});
    EXPECT_EQ(MedalTime(screen->LootMedalAchievementAnim), 1.0f);
    EXPECT_FALSE(screen->FoundItemsIconImg->sceneObject().activeSelf()) << "the level has no unique items";
    EXPECT_TRUE(screen->AllUniqueItems().empty());
}

// Cut short before the loot is counted, the loot medal of a level without loot shows only where the level has
// unique items.
class SkippedResultsTest : public ResultsScreenTest {
protected:
    void Skip(const Holdings& holdings, float medal, bool itemsIcon) {
        ASSERT_NO_FATAL_FAILURE(Load(holdings));
        UIGameSuccessPanel* screen = ShowAt(0.5f);
        ASSERT_NE(screen, nullptr);
        Click(screen->HomeBtn);
        EXPECT_EQ(MedalTime(screen->LootMedalAchievementAnim), medal);
        EXPECT_EQ(screen->FoundItemsIconImg->sceneObject().activeSelf(), itemsIcon);
        EXPECT_EQ(screen->LootTxt->text, "0/0");
        EXPECT_EQ(screen->RunTimeTxt->text, "00:00");
    }
};

TEST_F(SkippedResultsTest, WithoutUniqueItemsNoLootMedal) { Skip({0, {}, {}}, 0.0f, false); }

TEST_F(SkippedResultsTest, WithUniqueItemsTheLootMedal) { Skip({0, {}, {Intro.ToString()}}, 1.0f, true); }

// A held item is not replayed: with nothing taken in the run the item sequence and its medal are skipped.
TEST_F(ResultsScreenTest, ItemsAlreadyHeldAreNotReplayed) {
    ASSERT_NO_FATAL_FAILURE(Load({0, {}, {Intro.ToString()}}, {Intro}));
    UIGameSuccessPanel* screen = ShowAt(0.5f);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->AllItemsFoundInPreviousSession());
    EXPECT_TRUE(screen->FoundItemsMedalIconImg->sceneObject().activeSelf()) << "won before";
    RecordCount(*screen);
    EXPECT_TRUE(screen->ChangedUniqueItems().empty());
    EXPECT_TRUE(Open(Icons(*screen)[0]));
    EXPECT_EQ(MedalTime(screen->FoundItemsMedalAchievementAnim), 0.0f) << "not won again";
}

// Esc leaves the results standing, whichever way the player steers.
TEST_F(ResultsScreenTest, EscapeDoesNotCloseTheScreen) {
    ASSERT_NO_FATAL_FAILURE(Load({0, {}, {}}));
    UIGameSuccessPanel* screen = ShowAt(0.5f);
    ASSERT_NE(screen, nullptr);
    screen->InputManager_OnInputActionStarted(Core::Input::InputAction::Esc);
    engine->loop().RunFrame();
    EXPECT_EQ(application->UIController()->Popups(), std::vector<Core::UI::UIPanel*>{screen});
    EXPECT_TRUE(screen->IsActivated());
    EXPECT_EQ(homeReports + repeatReports, 0);
}

} // namespace
} // namespace ResultsScreenTests
} // namespace ShellTests
