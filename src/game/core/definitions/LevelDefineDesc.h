#pragma once

#include "game/common/SpriteReference.h"
#include "game/core/definitions/RecordFields.h"
#include "host/core/RectInt.h"
#include "nodus/base/GuidEx.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Scripts::Core {

// Kind flags of a level; a level counts for progress, records and totals only with Included and Game.
enum class TypeOfLevels : std::int32_t {
    Unknown = 0,
    Included = 1,
    Example = 2,
    Comic = 4,
    Education = 8,
    Hub = 16,
    Game = 32,
    Ads = 64,
};

constexpr TypeOfLevels operator|(TypeOfLevels a, TypeOfLevels b) {
    return static_cast<TypeOfLevels>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr TypeOfLevels operator&(TypeOfLevels a, TypeOfLevels b) {
    return static_cast<TypeOfLevels>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr TypeOfLevels operator~(TypeOfLevels a) {
    return static_cast<TypeOfLevels>(~static_cast<std::int32_t>(a));
}

enum class BackgroundMusicPlaylistName : std::int32_t {
    None = 0,
    Part1Root = 1,
    Part2Root = 2,
    Part1Game = 10,
    Part2Game = 11,
    Part3Game = 12,
    IntroLevels = 20,
    IntroComics = 30,
    EndComics = 40,
};

// One level of the level catalogue, found by its id or by its scene name.
struct LevelDefineDesc {
    // The scene name.
    std::string Name;
    Nodus::GuidEx Id;
    // A level record of another version is dropped.
    std::int32_t Version = 0;
    std::int32_t AvailableLoot = 0;
    // Medal limits of a run, in seconds.
    float GoldRunTime = 15.0f;
    float SilverRunTime = 30.0f;
    float BronzeRunTime = 45.0f;
    BackgroundMusicPlaylistName BackgroundMusicPlaylist = BackgroundMusicPlaylistName::None;
    // Keys of what the level holds.
    std::vector<Nodus::GuidEx> QuestItems;
    std::vector<Nodus::GuidEx> StoryCards;
    std::vector<Nodus::GuidEx> CodeCards;
    std::vector<Nodus::GuidEx> Secrets;
    std::vector<Nodus::GuidEx> Doors;
    // The picture of the level selector.
    Common::SpriteReference Preview;
    // The area, in cells, whose cells count as explored; width and height may be negative.
    Host::RectInt Bounds;
    TypeOfLevels Type = TypeOfLevels::Unknown;

    void AddFlagOfType(TypeOfLevels flags) { Type = Type | flags; }
    void RemoveFlagOfType(TypeOfLevels flags) { Type = Type & ~flags; }
    // Every given flag is set; true for Unknown.
    bool IsExistFlagOfType(TypeOfLevels flags) const { return (Type & flags) == flags; }

    static const RecordFields<LevelDefineDesc>& Fields();
};

} // namespace Assets::Scripts::Core
