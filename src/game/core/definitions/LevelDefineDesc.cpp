/*
 * Ties the JSON names of a level record to its members, which lets the record form of FieldTraits
 * read and write the entries of LevelsDefines::Levels.
 */
#include "game/core/definitions/LevelDefineDesc.h"

namespace Assets::Scripts::Core {

const RecordFields<LevelDefineDesc>& LevelDefineDesc::Fields() {
    // Built on the first call and shared by later ones. A member missing here is not written, and
    // its name is refused as unknown on reading. With {"GoldRunTime": 10} the record gets 10 while
    // SilverRunTime keeps 30.
    static const RecordFields<LevelDefineDesc> fields =
        RecordFields<LevelDefineDesc>()
            .Field("Name", &LevelDefineDesc::Name)
            .Field("Id", &LevelDefineDesc::Id)
            .Field("Version", &LevelDefineDesc::Version)
            .Field("AvailableLoot", &LevelDefineDesc::AvailableLoot)
            .Field("GoldRunTime", &LevelDefineDesc::GoldRunTime)
            .Field("SilverRunTime", &LevelDefineDesc::SilverRunTime)
            .Field("BronzeRunTime", &LevelDefineDesc::BronzeRunTime)
            .Field("BackgroundMusicPlaylist", &LevelDefineDesc::BackgroundMusicPlaylist)
            .Field("QuestItems", &LevelDefineDesc::QuestItems)
            .Field("StoryCards", &LevelDefineDesc::StoryCards)
            .Field("CodeCards", &LevelDefineDesc::CodeCards)
            .Field("Secrets", &LevelDefineDesc::Secrets)
            .Field("Doors", &LevelDefineDesc::Doors)
            .Field("Preview", &LevelDefineDesc::Preview)
            .Field("Bounds", &LevelDefineDesc::Bounds)
            .Field("Type", &LevelDefineDesc::Type);
    return fields;
}

} // namespace Assets::Scripts::Core
