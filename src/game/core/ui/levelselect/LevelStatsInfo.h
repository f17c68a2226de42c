#pragma once

#include "nodus/base/GuidEx.h"

#include <cstdint>
#include <vector>

namespace Assets::Scripts::Core {
struct LevelDefineDesc;
}

namespace Assets::Scripts::Core::UI {

// A level's targets, copied from its catalogue entry: the loot it holds, the medal times and its unique items.
class LevelStatsInfo {
public:
    explicit LevelStatsInfo(const LevelDefineDesc& levelDesc);

    std::int32_t AvailableLoot = 0;
    float GoldRunTime = 0.0f;
    float SilverRunTime = 0.0f;
    float BronzeRunTime = 0.0f;
    std::vector<Nodus::GuidEx> QuestItems;
    std::vector<Nodus::GuidEx> StoryCards;
    std::vector<Nodus::GuidEx> CodeCards;
};

} // namespace Assets::Scripts::Core::UI
