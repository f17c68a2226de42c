#pragma once

#include "game/core/storage/UserLevelsInfo.h"
#include "game/core/storage/UserProgressInfo.h"
#include "nodus/variant/Var.h"

#include <chrono>
#include <cstdint>

namespace Assets::Scripts::Core::Storage {

class IStoreDefinitions;

// The content of the cloud saved game: a List of exactly three items, the format version (Int 1), the level
// records as their store's file holds them, and the saved progress variables as theirs does.
class CloudSaveContent {
public:
    static constexpr std::int32_t FormatVersion = 1;
    static constexpr std::int32_t ItemCount = 3;
    static constexpr std::int32_t LevelsItem = 1;
    static constexpr std::int32_t ProgressItem = 2;

    // What a content that passed the checks holds, read as the stores read it.
    struct Checked {
        UserLevelsInfo::Records Levels;
        UserProgressInfo::Variables Progress;
    };

    // Level records first, then the progress variables; those held only in memory are left out.
    static Nodus::Variant::Var Make(const UserLevelsInfo& levels, const UserProgressInfo& progress);
    // The time played as the level records count it, their ElapsedTime summed; the saved game's played
    // time, by which the platform keeps the most played of two copies.
    static std::chrono::milliseconds PlayedTime(const UserLevelsInfo& levels);
    // Checks the whole content before anything is taken from it: its shape, the version, and both payloads
    // through the stores' own readers. Throws naming the first fault; "This save version is not supported."
    // for an item 0 that is not Int 1.
    static Checked Check(const Nodus::Variant::Var& content, const IStoreDefinitions& definitions);
};

} // namespace Assets::Scripts::Core::Storage
