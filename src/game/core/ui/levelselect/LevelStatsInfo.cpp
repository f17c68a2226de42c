/*
 * Copies the targets out of the catalogue entry, id lists included, so the result does not depend
 * on the entry once it is built.
 */
#include "game/core/ui/levelselect/LevelStatsInfo.h"

#include "game/core/definitions/LevelDefineDesc.h"

namespace Assets::Scripts::Core::UI {

LevelStatsInfo::LevelStatsInfo(const LevelDefineDesc& levelDesc)
    : AvailableLoot(levelDesc.AvailableLoot), GoldRunTime(levelDesc.GoldRunTime),
      SilverRunTime(levelDesc.SilverRunTime), BronzeRunTime(levelDesc.BronzeRunTime),
      QuestItems(levelDesc.QuestItems), StoryCards(levelDesc.StoryCards), CodeCards(levelDesc.CodeCards) {}

} // namespace Assets::Scripts::Core::UI
