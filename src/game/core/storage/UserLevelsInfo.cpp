/*
 * Turns the end of a run into an updated level record and keeps the cached totals in step with the
 * records. The three run-end methods share one path: PlayableLevel admits the level, GetOrCreate
 * hands out a working copy, VisibilityMerge folds in the explored cells, and SetUserLevelInfo
 * stores, saves, recounts and logs. Saved data enters through ReadRecords, which filters and
 * refits it against the catalogue before mInfo is replaced. Code that changes mInfo has to call
 * CalculateLoot afterwards, as the total getters only return cached fields.
 */
#include "game/core/storage/UserLevelsInfo.h"

#include "game/core/storage/BaseStorage.h"
#include "game/core/storage/IStoreDefinitions.h"
#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"

#include <algorithm>

namespace Assets::Scripts::Core::Storage {

using Nodus::Variant::Var;

namespace {

// Totals and counters wrap as 32-bit sums do.
std::int32_t WrappingAdd(std::int32_t l, std::int32_t r) {
    // Signed overflow is undefined, so the sum is made unsigned and converted back: 2147483647 + 1
    // gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(l) + static_cast<std::uint32_t>(r));
}

} // namespace

UserLevelsInfo::UserLevelsInfo(BaseStorage& storage, IStoreDefinitions& definitions)
    : UserStorageBase(storage, "UserLevelsInfo"), mDefinitions(definitions) {}

Host::Task<void> UserLevelsInfo::InitializeAsync() {
    return InitializeStore(&mDefinitions);
}

// The pointer leads into mInfo. A later store under the same id shows through it, while erasing
// the record or loading new data leaves it dangling.
const UserLevelInfo* UserLevelsInfo::FindLevelInfo(const Nodus::GuidEx& id) const {
    const auto it = mInfo.find(id);
    return it != mInfo.end() ? &it->second : nullptr;
}

std::optional<StoredLevelDefine> UserLevelsInfo::PlayableLevel(const Nodus::GuidEx& id) const {
    std::optional<StoredLevelDefine> level = mDefinitions.TryGetLevel(id);
    if (!level || !level->IsIncludedAndPlayable()) return std::nullopt;
    return level;
}

// Returns a copy, so a run-end method can edit it and fail halfway without touching mInfo. A new
// record takes the catalogue's version, since ReadRecords drops a record whose version differs.
UserLevelInfo UserLevelsInfo::GetOrCreate(const StoredLevelDefine& level) const {
    if (const UserLevelInfo* found = FindLevelInfo(level.Id)) return *found;
    UserLevelInfo info;
    info.Id = level.Id;
    info.Version = level.Version;
    info.SetActualBounds(level.GetBounds());
    return info;
}

// Combines the run's mask with the cells explored earlier, in the layout of the new bounds.
// Nothing in info changes until the last two lines, so the throw leaves it as it was.
void UserLevelsInfo::VisibilityMerge(UserLevelInfo& info, std::vector<bool> visibility,
                                     const Nodus::Bounds2i& bounds) {
    const std::optional<std::int64_t> area = UserLevelInfo::AreaOf(bounds);
    if (!area) throw Nodus::ArgumentOutOfRangeException("The level bounds are inverted or too large.");
    // A mask made for other bounds is cut or padded to these, never indexed past its end.
    visibility.resize(static_cast<std::size_t>(*area), false);

    const std::optional<std::int64_t> oldArea = UserLevelInfo::AreaOf(info.Bounds);
    // The old mask is read only when its length matches its own bounds; otherwise IndexOf could
    // point past its end, and the run's mask is taken alone.
    if (oldArea && info.Visibility.size() == static_cast<std::size_t>(*oldArea)) {
        const std::int32_t minX = std::max(bounds.MinX, info.Bounds.MinX);
        const std::int32_t maxX = std::min(bounds.MaxX, info.Bounds.MaxX);
        const std::int32_t minY = std::max(bounds.MinY, info.Bounds.MinY);
        const std::int32_t maxY = std::min(bounds.MaxY, info.Bounds.MaxY);
        // Walks the overlap of both areas, with the maxima exclusive; areas that don't meet give
        // an empty loop. The index is computed once per layout because a new height moves cells:
        // growing from 2 by 2 to height 3 at the same origin moves cell (1, 0) from index 2 to
        // index 3.
        for (std::int32_t x = minX; x < maxX; ++x)
            for (std::int32_t y = minY; y < maxY; ++y)
                if (info.Visibility[UserLevelInfo::IndexOf(info.Bounds, x, y)])
                    visibility[UserLevelInfo::IndexOf(bounds, x, y)] = true;
    }
    // Mask and bounds are replaced together, as the mask can be indexed only through the bounds it
    // was made for.
    info.Visibility = std::move(visibility);
    info.Bounds = bounds;
}

// Adds the time and the explored cells only; deaths, loot, best time and an earlier death
// coordinate stay as they were.
void UserLevelsInfo::SetLevelLeave(const Nodus::GuidEx& id, float elapsedTime, std::vector<bool> visibility) {
    const std::optional<StoredLevelDefine> level = PlayableLevel(id);
    if (!level) return;
    UserLevelInfo info = GetOrCreate(*level);
    info.ElapsedTime += elapsedTime;
    VisibilityMerge(info, std::move(visibility), level->GetBounds());
    SetUserLevelInfo(*level, std::move(info));
}

void UserLevelsInfo::SetLevelPassed(const Nodus::GuidEx& id, float elapsedTime, std::int32_t loot,
                                    std::vector<bool> visibility) {
    const std::optional<StoredLevelDefine> level = PlayableLevel(id);
    if (!level) return;
    UserLevelInfo info = GetOrCreate(*level);
    info.ElapsedTime += elapsedTime;
    // The first pass sets the best time, later ones only lower it: with 40.0 held, a run of 38.5
    // replaces it and one of 41.0 does not.
    if (!info.BestTime || !(elapsedTime > *info.BestTime)) info.BestTime = elapsedTime;
    // Loot is the best single run, not a sum: 3 held and 2 collected stays 3.
    info.CollectedLoot = std::max(info.CollectedLoot, loot);
    VisibilityMerge(info, std::move(visibility), level->GetBounds());
    // A pass forgets where the player last died; SetLevelLeave keeps it.
    info.DeathCoordinate.reset();
    SetUserLevelInfo(*level, std::move(info));
}

void UserLevelsInfo::SetLevelDeath(const Nodus::GuidEx& id, float elapsedTime, std::vector<bool> visibility,
                                   const Nodus::Vector2i& deathCoordinate) {
    const std::optional<StoredLevelDefine> level = PlayableLevel(id);
    if (!level) return;
    UserLevelInfo info = GetOrCreate(*level);
    info.NumberOfDeaths = WrappingAdd(info.NumberOfDeaths, 1);
    info.ElapsedTime += elapsedTime;
    VisibilityMerge(info, std::move(visibility), level->GetBounds());
    info.DeathCoordinate = deathCoordinate;
    SetUserLevelInfo(*level, std::move(info));
}

void UserLevelsInfo::SetUserLevelInfo(const StoredLevelDefine& level, UserLevelInfo info) {
    // The record must be in the map before SaveToVar runs, or the file would miss it. The
    // parameter is moved from here, so the log reads the stored record instead.
    const UserLevelInfo& stored = mInfo.insert_or_assign(level.Id, std::move(info)).first->second;
    SaveToFile(SaveToVar());
    // The totals are recounted rather than added to, because the record may replace an older one:
    // loot going from 3 to 5 must count 5, not 8.
    CalculateLoot();
    Log(level, stored);
}

void UserLevelsInfo::Clear() {
    mInfo.clear();
    SaveToFile(SaveToVar());
    CalculateLoot();
}

void UserLevelsInfo::Clear(const Nodus::GuidEx& id) {
    // An unknown id erases nothing, yet the file is still written.
    mInfo.erase(id);
    SaveToFile(SaveToVar());
    CalculateLoot();
}

Var UserLevelsInfo::SaveToVar() const {
    Var list = Var::CreateList();
    for (const auto& [id, info] : mInfo) list.Add(info.Packing());
    return list;
}

// Builds a separate map, so a payload that throws partway leaves the caller's records alone. A
// record the catalogue no longer accepts is skipped without failing the rest.
UserLevelsInfo::Records UserLevelsInfo::ReadRecords(const Var& tree, const IStoreDefinitions& definitions) {
    if (!tree.IsList()) throw Nodus::InvalidCastException("The level records payload is not a list.");
    Records records;
    for (std::int32_t i = 0; i < tree.Count(); ++i) {
        UserLevelInfo info = UserLevelInfo::Unpacking(tree.GetValue(i));
        const std::optional<StoredLevelDefine> level = definitions.TryGetLevel(info.Id);
        if (!level || level->Version != info.Version || !level->IsIncludedAndPlayable()) continue;
        // Refitting follows the version check, so only records that will be kept are moved onto
        // the catalogue's bounds.
        info.SetActualBounds(level->GetBounds());
        const std::int32_t availableLoot = level->AvailableLoot;
        // Caps loot at what the level offers now: 12 stored against 10 available becomes 10.
        if (info.CollectedLoot > availableLoot) info.CollectedLoot = availableLoot;
        // When two records share an id, the later one in the list wins.
        records.insert_or_assign(info.Id, std::move(info));
    }
    return records;
}

void UserLevelsInfo::LoadData(const Var& tree) {
    // The assignment happens only after ReadRecords has returned, so a failed load keeps the old
    // records and totals.
    mInfo = ReadRecords(tree, mDefinitions);
    CalculateLoot();
}

void UserLevelsInfo::LoadFromVarAndSaveToFile(const Var& tree) {
    try {
        LoadData(tree);
    } catch (...) {
        BaseStorage::LogFailure(std::current_exception());
        return;
    }
    // The payload is written as it came, so records dropped or capped in memory stay in the file
    // until a save built by SaveToVar replaces it.
    SaveToFile(tree);
}

void UserLevelsInfo::CalculateLoot() {
    std::int32_t loot = 0;
    std::int32_t deaths = 0;
    std::optional<float> bestTime;
    for (const auto& [id, info] : mInfo) {
        loot = WrappingAdd(loot, info.CollectedLoot);
        deaths = WrappingAdd(deaths, info.NumberOfDeaths);
        // Levels without a best time add nothing: 12.5, none and 30.0 give 42.5. The sum stays
        // empty, rather than 0, until one record has a time.
        if (info.BestTime) bestTime = bestTime ? *bestTime + *info.BestTime : *info.BestTime;
    }
    mCollectedLoot = loot;
    mNumberOfDeaths = deaths;
    mBestTime = bestTime;
}

void UserLevelsInfo::Log(const StoredLevelDefine& level, const UserLevelInfo& info) const {
    // Loot is shown as collected|available, for example 3|5.
    Host::Log("<color=#ee82ee>LevelsInfo: " + level.Name + ", NumberOfDeaths " +
              Nodus::Conversion::ToString(info.NumberOfDeaths) + ", ElapsedTime " +
              Nodus::Conversion::ToString(info.ElapsedTime) + ", BestTime " +
              Nodus::Conversion::ToString(info.BestTime) + ", Loot " +
              Nodus::Conversion::ToString(info.CollectedLoot) + "|" +
              Nodus::Conversion::ToString(level.AvailableLoot) + "</color>");
}

} // namespace Assets::Scripts::Core::Storage
