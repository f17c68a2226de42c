/*
 * Compares what the hero has at the start of a run with what it has at the end. StartedLevel
 * stores three item lists, and FinishedLevel collects the same lists again and builds the run's
 * statistics from both sets, so StartedLevel has to come first for the start lists to belong to
 * this run. Both go through Collect, which walks the catalogue entry of the level and asks the
 * inventory and the progress about each id.
 */
#include "game/core/gameplay/HeroLevelStatistics.h"
#include "game/core/GameContext.h"

#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/gameplay/Level.h"
#include "game/core/progress/PlaceInHub.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/storage/UserLevelsInfo.h"
#include "game/levelobjects/models/heromisc/CodeChipInventoryItem.h"
#include "game/levelobjects/models/heromisc/EquipmentInventoryItem.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/heromisc/QuestItemInventoryItem.h"
#include "game/levelobjects/models/heromisc/StoryChipInventoryItem.h"
#include "nodus/base/Exceptions.h"
#include "nodus/step/Step.h"

#include <algorithm>

namespace Assets::Scripts::Core::Gameplay {

namespace {

namespace HeroMisc = LevelObjects::Models::HeroMisc;

// Fails when the definitions hold no catalogue; a level missing from the catalogue is left for the
// caller to handle.
const LevelsDefines& Catalogue(const Level& level) {
    const LevelsDefines* catalogue = level.Services().RequireDefinitions().LevelsDefines;
    if (catalogue == nullptr) throw Nodus::InvalidOperationException("The level catalogue is not set.");
    return *catalogue;
}

// Type and id must both match: an item of another kind with the same id does not count.
template <class Item> bool Carries(const HeroLevelStatistics::HeroModel& hero, const Nodus::GuidEx& id) {
    return std::any_of(hero.Inventory().begin(), hero.Inventory().end(), [&](const auto& item) {
        return dynamic_cast<const Item*>(item.get()) != nullptr && item->Id() == id;
    });
}

// The member pointer picks which id list of the catalogue entry is walked, and held answers for
// ids the hero does not carry. With ids A and B, A carried and B unknown to held, the result is A
// true, B false, in catalogue order.
template <class Item, class Held, class Ids>
void Collect(const Level& level, const HeroLevelStatistics::HeroModel& hero, Ids ids, const Held& held,
             HeroLevelStatistics::ItemStates& states) {
    // Cleared before the lookup, so a level the catalogue lacks leaves an empty list and not the
    // previous one.
    states.clear();
    const LevelDefineDesc* entry = Catalogue(level).TryGet(level.Id());
    if (entry == nullptr) return;
    for (const Nodus::GuidEx& id : entry->*ids) states.emplace_back(id, Carries<Item>(hero, id) || held(id));
}

// A card counts as found in whatever state other than NotFound. The returned function refers to
// the progress and does not copy it.
auto CardFound(const Level& level) {
    return [&progress = level.Services().RequireGame().Progress()](const Nodus::GuidEx& id) {
        return progress.GetStoryState(id) != ProgressManager::CardState::NotFound;
    };
}

} // namespace

void HeroLevelStatistics::CollectQuestItems(const Level& level, const HeroModel& hero, ItemStates& states) {
    Collect<HeroMisc::QuestItemInventoryItem>(
        level, hero, &LevelDefineDesc::QuestItems,
        [&progress = level.Services().RequireGame().Progress()](const Nodus::GuidEx& id) {
            return progress.IsQuestCompleted(id);
        },
        states);
}

void HeroLevelStatistics::CollectStoryCards(const Level& level, const HeroModel& hero, ItemStates& states) {
    Collect<HeroMisc::StoryChipInventoryItem>(level, hero, &LevelDefineDesc::StoryCards, CardFound(level), states);
}

void HeroLevelStatistics::CollectCodeCards(const Level& level, const HeroModel& hero, ItemStates& states) {
    Collect<HeroMisc::CodeChipInventoryItem>(level, hero, &LevelDefineDesc::CodeCards, CardFound(level), states);
}

void HeroLevelStatistics::StartedLevel(const Level& level, const HeroModel& hero) {
    CollectQuestItems(level, hero, mQuestItemsOnSessionStart);
    CollectStoryCards(level, hero, mStoryCardsOnSessionStart);
    CollectCodeCards(level, hero, mCodeCardsOnSessionStart);
}

// Get runs before a member is replaced, so a level the catalogue lacks leaves the earlier results
// as they were.
void HeroLevelStatistics::FinishedLevel(const Level& level, const HeroModel& hero) {
    mLevelInfo.emplace(Catalogue(level).Get(level.Id()));
    const Storage::UserLevelsInfo* records = level.Services().LevelRecords;
    // Without level records the best is built from a null record instead of failing.
    mBest.emplace(records != nullptr ? records->FindLevelInfo(level.Id()) : nullptr);
    mBest->CalculateAchievements(*mLevelInfo);
    ItemStates questItems;
    ItemStates storyCards;
    ItemStates codeCards;
    CollectQuestItems(level, hero, questItems);
    CollectStoryCards(level, hero, storyCards);
    CollectCodeCards(level, hero, codeCards);
    const float runTime = level.Step() != nullptr ? level.Step()->Time() : 0.0f;
    // The start lists are copied because their accessors still serve them afterwards; the end
    // lists are locals and can be moved.
    mCurrent.emplace(CalculateLootCount(hero), runTime, mQuestItemsOnSessionStart, std::move(questItems),
                     mStoryCardsOnSessionStart, std::move(storyCards), mCodeCardsOnSessionStart,
                     std::move(codeCards));
    mCurrent->CalculateAchievements(*mLevelInfo);
}

// Takes the count of the first equipment item in the inventory and does not add up later ones; 0
// when there is none.
std::int32_t HeroLevelStatistics::CalculateLootCount(const HeroModel& hero) {
    const Level* level = hero.Level();
    if (level == nullptr) throw Nodus::NullReferenceException();
    if (PlaceInHub::IsLevelOfHub(level->Id())) return 0;
    for (const auto& item : hero.Inventory())
        if (dynamic_cast<const HeroMisc::EquipmentInventoryItem*>(item.get()) != nullptr)
            return item->AvailableCount();
    return 0;
}

} // namespace Assets::Scripts::Core::Gameplay
