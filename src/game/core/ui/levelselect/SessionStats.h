#pragma once

#include "nodus/base/GuidEx.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Assets::Scripts::Core::Storage {
class UserLevelInfo;
}

namespace Assets::Scripts::Core::UI {

class LevelStatsInfo;

// NotExist: the level has nothing of the kind to collect; None: not all of it was collected.
enum class RunTimeAchievement : std::int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3 };
enum class LootFoundAchievement : std::int32_t { NotExist = 0, None = 1, AllFound = 2 };
enum class AllUniqueItemsFoundAchievement : std::int32_t { NotExist = 0, None = 1, AllFound = 2 };

// One run of a level, the stored best or the one just finished, with its medals once calculated.
class SessionStats {
public:
    // An item of the level and whether the hero had it.
    using ItemStates = std::vector<std::pair<Nodus::GuidEx, bool>>;

    // The stored record; none leaves every field at its default.
    explicit SessionStats(const Storage::UserLevelInfo* record);
    // A finished run.
    SessionStats(std::int32_t collectedLoot, float runTime, ItemStates questItemsStateOnStart,
                 ItemStates questItemsStateOnEnd, ItemStates storyCardsStateOnStart,
                 ItemStates storyCardsStateOnEnd, ItemStates codeCardsStateOnStart,
                 ItemStates codeCardsStateOnEnd);

    // The three medals and the unique items found, from the global progress at the moment of the call.
    void CalculateAchievements(const LevelStatsInfo& levelInfo);

    // "mm:ss": the minutes within the hour and the whole seconds; negative, infinite and NaN times read as 0.
    static std::string FormatTime(float seconds);

    bool Entered = false;
    std::int32_t CollectedLoot = 0;
    std::optional<float> RunTime;
    std::int32_t NumberOfDeaths = 0;
    std::int32_t NumOfCollectedUniqueItems() const { return mNumOfCollectedUniqueItems; }
    Core::UI::LootFoundAchievement LootFoundAchievement = LootFoundAchievement::NotExist;
    Core::UI::RunTimeAchievement RunTimeAchievement = RunTimeAchievement::None;
    Core::UI::AllUniqueItemsFoundAchievement AllUniqueItemsFoundAchievement =
        AllUniqueItemsFoundAchievement::NotExist;
    ItemStates QuestItemsOnSessionStart;
    ItemStates QuestItemsOnSessionEnd;
    ItemStates StoryCardsOnSessionStart;
    ItemStates StoryCardsOnSessionEnd;
    ItemStates CodeCardsOnSessionStart;
    ItemStates CodeCardsOnSessionEnd;

private:
    std::int32_t mNumOfCollectedUniqueItems = 0;
};

} // namespace Assets::Scripts::Core::UI
