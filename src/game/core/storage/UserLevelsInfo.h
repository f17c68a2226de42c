#pragma once

#include "game/core/storage/UserLevelInfo.h"
#include "game/core/storage/UserStorageBase.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Vector2i.h"
#include "nodus/variant/Var.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Assets::Scripts::Core::Storage {

struct StoredLevelDefine;

// One record per play level the player has entered, and their totals. Only included playable levels of the
// catalogue get records; a loaded record of a level that is gone, of another catalogue version or no longer
// playable is dropped, and the others are refitted to the catalogue's bounds and loot.
//
// File payload: a List of packed records.
class UserLevelsInfo : public UserStorageBase {
public:
    using Records = std::map<Nodus::GuidEx, UserLevelInfo>;

    UserLevelsInfo(BaseStorage& storage, IStoreDefinitions& definitions);

    Host::Task<void> InitializeAsync();

    const UserLevelInfo* FindLevelInfo(const Nodus::GuidEx& id) const;

    // The end of a run. The mask holds one flag per cell of the level's catalogue bounds; it becomes the
    // record's mask with the cells explored before set as well. Levels that are not included playable ones
    // are ignored.
    void SetLevelLeave(const Nodus::GuidEx& id, float elapsedTime, std::vector<bool> visibility);
    void SetLevelPassed(const Nodus::GuidEx& id, float elapsedTime, std::int32_t loot,
                        std::vector<bool> visibility);
    void SetLevelDeath(const Nodus::GuidEx& id, float elapsedTime, std::vector<bool> visibility,
                       const Nodus::Vector2i& deathCoordinate);

    void Clear();
    void Clear(const Nodus::GuidEx& id);

    Nodus::Variant::Var SaveToVar() const override;
    // Replaces every record from a cloud save and writes that payload itself. A payload of another shape is
    // logged and changes nothing.
    void LoadFromVarAndSaveToFile(const Nodus::Variant::Var& tree);
    // The records a payload gives, checked and refitted to the catalogue as a load takes them, changing
    // nothing; throws when the payload is not of the store's shape.
    static Records ReadRecords(const Nodus::Variant::Var& tree, const IStoreDefinitions& definitions);

    std::int32_t CollectedLoot() const { return mCollectedLoot; }
    std::int32_t NumberOfDeaths() const { return mNumberOfDeaths; }
    // The sum of the best times; nothing while no record has one.
    std::optional<float> BestTime() const { return mBestTime; }
    const Records& Levels() const { return mInfo; }

protected:
    void LoadData(const Nodus::Variant::Var& tree) override;

private:
    std::optional<StoredLevelDefine> PlayableLevel(const Nodus::GuidEx& id) const;
    UserLevelInfo GetOrCreate(const StoredLevelDefine& level) const;
    static void VisibilityMerge(UserLevelInfo& info, std::vector<bool> visibility,
                                const Nodus::Bounds2i& bounds);
    void SetUserLevelInfo(const StoredLevelDefine& level, UserLevelInfo info);
    void CalculateLoot();
    void Log(const StoredLevelDefine& level, const UserLevelInfo& info) const;

    IStoreDefinitions& mDefinitions;
    Records mInfo;
    std::int32_t mCollectedLoot = 0;
    std::int32_t mNumberOfDeaths = 0;
    std::optional<float> mBestTime;
};

} // namespace Assets::Scripts::Core::Storage
