/*
 * Converts one level record to and from its packed list and keeps its explored-cell flags in step
 * with the level's bounds. The flags are a flat array whose indexing depends on the bounds, so the
 * two must change together. Unpacking drops both when they disagree, and a change of bounds
 * carries over the cells that the old and new areas share.
 */
#include "game/core/storage/UserLevelInfo.h"

#include "game/core/storage/UserStorageBase.h"
#include "nodus/base/Exceptions.h"
#include "nodus/memory/Memory.h"
#include "nodus/variant/ConversionVariantValues.h"

#include <algorithm>
#include <string>

namespace Assets::Scripts::Core::Storage {

using Nodus::Variant::Var;

namespace {

// The bounds and the death cell are lists; a tree of the same values is another kind.
const Var& RequireList(const Var& value, const char* what) {
    if (!value.IsList())
        throw Nodus::InvalidCastException(std::string("A level record's ") + what + " is not a list.");
    return value;
}

} // namespace

std::optional<std::int64_t> UserLevelInfo::AreaOf(const Nodus::Bounds2i& bounds) {
    // Widened first, because the difference of two 32-bit corners can exceed 32 bits: from
    // -2000000000 to 2000000000 is 4000000000.
    const std::int64_t width = static_cast<std::int64_t>(bounds.MaxX) - bounds.MinX;
    const std::int64_t height = static_cast<std::int64_t>(bounds.MaxY) - bounds.MinY;
    if (width < 0 || height < 0) return std::nullopt;
    // Dividing the limit avoids forming a product that could overflow. If MaxArea were 10, width 3
    // would allow height 3, as 10 / 3 = 3, and refuse 4.
    if (width != 0 && height > MaxArea / width) return std::nullopt;
    return width * height;
}

// Cells run along y first, then x. For bounds from (0, 0) to (3, 2), cell (2, 1) has index 1 + 2 *
// 2 = 5, the last of six. The cell must lie inside the bounds, maximum excluded, as nothing is
// checked here.
std::size_t UserLevelInfo::IndexOf(const Nodus::Bounds2i& bounds, std::int32_t x, std::int32_t y) {
    const std::int64_t height = static_cast<std::int64_t>(bounds.MaxY) - bounds.MinY;
    return static_cast<std::size_t>((static_cast<std::int64_t>(y) - bounds.MinY) +
                                    height * (static_cast<std::int64_t>(x) - bounds.MinX));
}

UserLevelInfo UserLevelInfo::Unpacking(const Var& value) {
    if (!value.IsList()) throw Nodus::InvalidCastException("A level record is not a list.");
    // Longer lists pass, and items beyond the known ones are ignored.
    if (value.Count() < PackedCount) throw Nodus::IndexOutOfRangeException("A level record misses items.");
    UserLevelInfo info;
    info.Id = UserStorageBase::ToStoredGuidEx(value.GetValue(mIdIndex));
    info.Version = value.GetValue(mVersionIndex).ToInt();
    info.NumberOfDeaths = value.GetValue(mNumberOfDeathsIndex).ToInt();
    info.ElapsedTime = value.GetValue(mElapsedTimeIndex).ToFloat();
    info.BestTime = value.GetValue(mBestTimeIndex).ToNullableFloat();
    info.CollectedLoot = value.GetValue(mCollectedLootIndex).ToInt();
    info.Visibility = Nodus::Memory::UnpackingBoolArray(value.GetValue(mVisibilityIndex).ToByteArray());
    info.Bounds = Nodus::Conversion::ToBounds2i(RequireList(value.GetValue(mAreaIndex), "bounds"));
    const Var death = value.GetValue(mDeathCoordinate);
    info.DeathCoordinate = death.IsNull()
                               ? std::nullopt
                               : Nodus::Conversion::ToNullableVector2i(RequireList(death, "death cell"));

    const std::optional<std::int64_t> area = AreaOf(info.Bounds);
    // Flags that do not fit their bounds would be indexed wrongly, so both are reset while the
    // other values of the record are kept.
    if (!area || info.Visibility.size() != static_cast<std::size_t>(*area)) {
        info.Visibility.clear();
        info.Bounds = Nodus::Bounds2i();
    }
    return info;
}

Var UserLevelInfo::Packing() const {
    // The order must match the index constants by which Unpacking reads the items.
    return Var::CreateList({
        Nodus::Conversion::ToVar(Id),
        Var(Version),
        Var(NumberOfDeaths),
        Var(ElapsedTime),
        Var(BestTime),
        Var(CollectedLoot),
        Var(Nodus::Memory::Packing(Visibility)),
        Nodus::Conversion::ToVar(Bounds),
        DeathCoordinate ? Nodus::Conversion::ToVar(DeathCoordinate) : Var(),
    });
}

void UserLevelInfo::SetActualBounds(const Nodus::Bounds2i& bounds) {
    if (Bounds == bounds) return;
    const std::optional<std::int64_t> area = AreaOf(bounds);
    // Thrown before any member changes, so the record keeps its old bounds and flags.
    if (!area) throw Nodus::ArgumentOutOfRangeException("The level bounds are inverted or too large.");
    std::vector<bool> visibility(static_cast<std::size_t>(*area), false);

    const std::optional<std::int64_t> oldArea = AreaOf(Bounds);
    // Without flags that fit the old bounds there is nothing to carry over, and every cell starts
    // unexplored.
    if (oldArea && Visibility.size() == static_cast<std::size_t>(*oldArea)) {
        // The overlap of both areas: old x from 0 to 4 and new x from 2 to 6 keep columns 2 and 3.
        // Areas that do not meet give a minimum not below the maximum, and nothing is copied.
        const std::int32_t minX = std::max(bounds.MinX, Bounds.MinX);
        const std::int32_t maxX = std::min(bounds.MaxX, Bounds.MaxX);
        const std::int32_t minY = std::max(bounds.MinY, Bounds.MinY);
        const std::int32_t maxY = std::min(bounds.MaxY, Bounds.MaxY);
        for (std::int32_t x = minX; x < maxX; ++x)
            for (std::int32_t y = minY; y < maxY; ++y)
                visibility[IndexOf(bounds, x, y)] = Visibility[IndexOf(Bounds, x, y)];
    }
    // Replaced only after the copy, which needs the old bounds to index the old flags.
    Visibility = std::move(visibility);
    Bounds = bounds;
}

} // namespace Assets::Scripts::Core::Storage
