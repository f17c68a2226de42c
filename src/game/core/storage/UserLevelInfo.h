#pragma once

#include "nodus/base/Bounds2i.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Vector2i.h"
#include "nodus/variant/Var.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Assets::Scripts::Core::Storage {

// The player's record of one play level. Visibility holds one flag per cell of Bounds, the cell (x, y) at
// (y - MinY) + Height * (x - MinX).
//
// Packed record: a List of 9 items in the order of the index constants: Id (16-byte ByteArray), Version,
// NumberOfDeaths (Int), ElapsedTime (Float), BestTime (Float or Null), CollectedLoot (Int), Visibility
// (ByteArray: int32 count, then the flags eight to a byte, least significant bit first), Bounds (List of
// MinX, MinY, MaxX, MaxY) and DeathCoordinate (List of x, y, or Null).
class UserLevelInfo {
public:
    static constexpr std::int32_t mIdIndex = 0;
    static constexpr std::int32_t mVersionIndex = 1;
    static constexpr std::int32_t mNumberOfDeathsIndex = 2;
    static constexpr std::int32_t mElapsedTimeIndex = 3;
    static constexpr std::int32_t mBestTimeIndex = 4;
    static constexpr std::int32_t mCollectedLootIndex = 5;
    static constexpr std::int32_t mVisibilityIndex = 6;
    static constexpr std::int32_t mAreaIndex = 7;
    static constexpr std::int32_t mDeathCoordinate = 8;
    static constexpr std::int32_t PackedCount = 9;

    // The largest explored-cell area a record may cover.
    static constexpr std::int64_t MaxArea = std::int64_t{1} << 24;

    Nodus::GuidEx Id;
    std::int32_t Version = 0;
    std::int32_t NumberOfDeaths = 0;
    float ElapsedTime = 0.0f;
    std::optional<float> BestTime;
    std::int32_t CollectedLoot = 0;
    std::vector<bool> Visibility;
    Nodus::Bounds2i Bounds;
    std::optional<Nodus::Vector2i> DeathCoordinate;

    // A record read from a file or a cloud save fails on a missing item or one of another kind. Bounds that
    // are inverted or too large, or a mask whose length is not the bounds' area, come back as an unexplored
    // record over empty bounds, which the next refit widens.
    static UserLevelInfo Unpacking(const Nodus::Variant::Var& value);
    Nodus::Variant::Var Packing() const;

    // Moves the mask onto new bounds: cells in both keep their flag, new cells start unexplored.
    void SetActualBounds(const Nodus::Bounds2i& bounds);

    // The bounds' cell count, or nothing when they are inverted or cover more than MaxArea cells.
    static std::optional<std::int64_t> AreaOf(const Nodus::Bounds2i& bounds);
    // The mask index of a cell inside the bounds.
    static std::size_t IndexOf(const Nodus::Bounds2i& bounds, std::int32_t x, std::int32_t y);
};

} // namespace Assets::Scripts::Core::Storage
