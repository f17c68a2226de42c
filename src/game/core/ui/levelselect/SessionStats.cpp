/*
 * Holds the figures of one run and rates them against a level's targets. A constructor fills the
 * figures from a stored record or a finished run; CalculateAchievements must follow before the
 * medals and the unique item count mean anything. Loot and time are rated from the run's own
 * fields, while unique items are looked up in the global progress.
 */
#include "game/core/ui/levelselect/SessionStats.h"
#include "game/core/GameContext.h"

#include "game/core/progress/ProgressManager.h"
#include "game/core/storage/UserLevelInfo.h"
#include "game/core/ui/levelselect/LevelStatsInfo.h"

#include <fmt/format.h>

#include <cmath>

namespace Assets::Scripts::Core::UI {

SessionStats::SessionStats(const Storage::UserLevelInfo* record) {
    if (record == nullptr) return;
    // Comes from the time spent in the level, not from the best time.
    Entered = record->ElapsedTime > 0.0f;
    CollectedLoot = record->CollectedLoot;
    RunTime = record->BestTime;
    NumberOfDeaths = record->NumberOfDeaths;
}

// Entered and NumberOfDeaths keep their defaults here, false and 0, as the arguments carry
// neither.
SessionStats::SessionStats(std::int32_t collectedLoot, float runTime, ItemStates questItemsStateOnStart,
                           ItemStates questItemsStateOnEnd, ItemStates storyCardsStateOnStart,
                           ItemStates storyCardsStateOnEnd, ItemStates codeCardsStateOnStart,
                           ItemStates codeCardsStateOnEnd)
    : CollectedLoot(collectedLoot), RunTime(runTime), QuestItemsOnSessionStart(std::move(questItemsStateOnStart)),
      QuestItemsOnSessionEnd(std::move(questItemsStateOnEnd)),
      StoryCardsOnSessionStart(std::move(storyCardsStateOnStart)),
      StoryCardsOnSessionEnd(std::move(storyCardsStateOnEnd)),
      CodeCardsOnSessionStart(std::move(codeCardsStateOnStart)), CodeCardsOnSessionEnd(std::move(codeCardsStateOnEnd)) {}

void SessionStats::CalculateAchievements(const LevelStatsInfo& levelInfo) {
    // Tested first, because 0 collected of 0 available would otherwise count as all found.
    if (levelInfo.AvailableLoot <= 0)
        LootFoundAchievement = LootFoundAchievement::NotExist;
    else
        LootFoundAchievement = CollectedLoot >= levelInfo.AvailableLoot ? LootFoundAchievement::AllFound
                                                                        : LootFoundAchievement::None;

    RunTimeAchievement = RunTimeAchievement::None;
    if (RunTime) {
        // The limits are exclusive. With gold 60, silver 90 and bronze 120, a run of 59.9 earns
        // gold, exactly 60 earns silver and 120 earns nothing. Without a run time the medal stays
        // None.
        if (*RunTime < levelInfo.GoldRunTime)
            RunTimeAchievement = RunTimeAchievement::Gold;
        else if (*RunTime < levelInfo.SilverRunTime)
            RunTimeAchievement = RunTimeAchievement::Silver;
        else if (*RunTime < levelInfo.BronzeRunTime)
            RunTimeAchievement = RunTimeAchievement::Bronze;
    }

    // Starts from zero so that a second call recounts instead of adding to the first result.
    mNumOfCollectedUniqueItems = 0;
    const std::size_t listed =
        levelInfo.QuestItems.size() + levelInfo.StoryCards.size() + levelInfo.CodeCards.size();
    if (listed == 0) {
        AllUniqueItemsFoundAchievement = AllUniqueItemsFoundAchievement::NotExist;
        return;
    }
    for (const Nodus::GuidEx& quest : levelInfo.QuestItems)
        if (GameContext::Current().Progress().IsQuestCompleted(quest)) ++mNumOfCollectedUniqueItems;
    // Story and code cards share one lookup, and a card counts in any state but NotFound. Quests
    // above count only when completed. The item states stored at session start and end play no
    // part.
    for (const auto* cards : {&levelInfo.StoryCards, &levelInfo.CodeCards})
        for (const Nodus::GuidEx& card : *cards)
            if (GameContext::Current().Progress().GetStoryState(card) != ProgressManager::CardState::NotFound)
                ++mNumOfCollectedUniqueItems;
    // Both sides count list entries, so an id listed twice adds two to each and the comparison
    // still holds.
    AllUniqueItemsFoundAchievement = static_cast<std::size_t>(mNumOfCollectedUniqueItems) == listed
                                         ? AllUniqueItemsFoundAchievement::AllFound
                                         : AllUniqueItemsFoundAchievement::None;
}

std::string SessionStats::FormatTime(float seconds) {
    // The remainder is exact, so a time of any size wraps without overflowing an integer.
    const float withinHour = seconds > 0.0f && std::isfinite(seconds) ? std::fmod(seconds, 3600.0f) : 0.0f;
    // For 3725.9 seconds the remainder is 125.9, cut to 125, which prints as "02:05"; the full
    // hour is dropped.
    const auto whole = static_cast<std::int32_t>(withinHour);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

} // namespace Assets::Scripts::Core::UI
