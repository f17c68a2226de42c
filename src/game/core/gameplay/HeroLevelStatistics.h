#pragma once

#include "game/core/ui/levelselect/LevelStatsInfo.h"
#include "game/core/ui/levelselect/SessionStats.h"
#include "nodus/base/GuidEx.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {
class HeroModel;
}

namespace Assets::Scripts::Core::Gameplay {

class Level;

// The statistics of one run of a level: the states of its unique items when it started, and, once it is
// finished, this run and the player's best beside the level's targets.
class HeroLevelStatistics {
public:
    using HeroModel = LevelObjects::Models::HeroMisc::HeroModel;
    using ItemStates = UI::SessionStats::ItemStates;

    // Records which of the level's quest items, story cards and code cards the hero has at the start.
    void StartedLevel(const Level& level, const HeroModel& hero);
    // The level's targets, the stored best and this run, each with its medals. Fails as the catalogue does
    // for a level it lacks.
    void FinishedLevel(const Level& level, const HeroModel& hero);

    // The loot the hero carries in its level; none in a hub level.
    static std::int32_t CalculateLootCount(const HeroModel& hero);

    // The level's quest items, story cards or code cards, each with whether the hero has it (carried, or
    // already counted by the progress); empty for a level the catalogue lacks.
    static void CollectQuestItems(const Level& level, const HeroModel& hero, ItemStates& states);
    static void CollectStoryCards(const Level& level, const HeroModel& hero, ItemStates& states);
    static void CollectCodeCards(const Level& level, const HeroModel& hero, ItemStates& states);

    // None before FinishedLevel.
    const UI::SessionStats* Current() const { return mCurrent ? &*mCurrent : nullptr; }
    const UI::SessionStats* Best() const { return mBest ? &*mBest : nullptr; }
    const UI::LevelStatsInfo* LevelInfo() const { return mLevelInfo ? &*mLevelInfo : nullptr; }
    const ItemStates& QuestItemsOnSessionStart() const { return mQuestItemsOnSessionStart; }
    const ItemStates& StoryCardsOnSessionStart() const { return mStoryCardsOnSessionStart; }
    const ItemStates& CodeCardsOnSessionStart() const { return mCodeCardsOnSessionStart; }

private:
    std::optional<UI::SessionStats> mCurrent;
    std::optional<UI::SessionStats> mBest;
    std::optional<UI::LevelStatsInfo> mLevelInfo;
    ItemStates mQuestItemsOnSessionStart;
    ItemStates mStoryCardsOnSessionStart;
    ItemStates mCodeCardsOnSessionStart;
};

} // namespace Assets::Scripts::Core::Gameplay
