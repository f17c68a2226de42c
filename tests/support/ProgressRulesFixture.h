#pragma once

#include "game/core/GameState.h"
#include "game/core/GameContext.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/definitions/RepairDefines.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/storage/UserLevelInfo.h"
#include "support/StorageFixture.h"
#include "nodus/base/GuidEx.h"
#include "nodus/variant/Var.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Assets::Scripts::Core::Tests {

inline constexpr TypeOfLevels kPlayable = TypeOfLevels::Included | TypeOfLevels::Game;

// The progress manager on real stores and a catalogue the test fills before Start. The level records store
// sees the same levels through the storage fixture's definitions.
class ProgressRulesTest : public Storage::Tests::StorageTest {
protected:
    ProgressRulesTest() {
        ResetGameState();
        mLinker.LevelsDefines = &mLevels;
        mLinker.RepairDefines = &mRepairs;
    }
    ~ProgressRulesTest() override { ResetGameState(); }

    LevelDefineDesc& AddLevel(const std::string& name, Nodus::GuidEx id, TypeOfLevels type = kPlayable) {
        LevelDefineDesc level;
        level.Name = name;
        level.Id = id;
        level.Type = type;
        mLevels.Levels.push_back(std::move(level));
        Storage::StoredLevelDefine stored;
        stored.Name = name;
        stored.Id = id;
        stored.AvailableLoot = 1000000;
        stored.Type = static_cast<std::uint32_t>(type);
        mDefinitions.mLevels[id] = stored;
        return mLevels.Levels.back();
    }

    void AddRepair(Nodus::GuidEx id, std::int32_t cost) {
        RepairDesc repair;
        repair.Id = id;
        repair.Cost = cost;
        mRepairs.Items.push_back(std::move(repair));
    }

    // Starts the stores, or starts them again on the same data folder: only the saved set comes back.
    void Start() {
        mRun.reset();
        mRun = StartStores();
        GameContext::Current().Progress().Initialize(mRun->progress, mRun->levels, mLinker);
    }

    // Replaces every level record, as a cloud load does.
    void SetRecords(const std::vector<Storage::UserLevelInfo>& records) {
        Nodus::Variant::Var list = Nodus::Variant::Var::CreateList();
        for (const Storage::UserLevelInfo& record : records) list.Add(record.Packing());
        mRun->levels.LoadFromVarAndSaveToFile(list);
    }

    static Storage::UserLevelInfo Record(Nodus::GuidEx id, std::int32_t deaths,
                                         std::optional<float> bestTime = {}, std::int32_t loot = 0) {
        Storage::UserLevelInfo record;
        record.Id = id;
        record.NumberOfDeaths = deaths;
        record.BestTime = bestTime;
        record.CollectedLoot = loot;
        return record;
    }

    void Die(Nodus::GuidEx levelId) { mRun->levels.SetLevelDeath(levelId, 1.0f, {}, {0, 0}); }
    void Pass(Nodus::GuidEx levelId, float time, std::int32_t loot = 0) {
        mRun->levels.SetLevelPassed(levelId, time, loot, {});
    }

    // Records every progress change and every achievement from now on.
    void Record() {
        GameContext::Current().Progress().OnProgressChanged().Add(
            [this](Nodus::GuidEx key, ProgressEventType) { mChanges.push_back(key); });
        GameContext::Current().Progress().OnAchivementChanged().Add(
            [this](Nodus::GuidEx key) { mAchievements.push_back(key); });
    }
    void ClearRecorded() {
        mChanges.clear();
        mAchievements.clear();
        ClearLogs();
    }

    // The achievement lines of the log.
    std::vector<std::string> AchievementLines() {
        std::vector<std::string> lines;
        for (const std::string& text : LogTexts(Host::LogKind::Log))
            if (text.rfind("<color=#FFCCCC>", 0) == 0) lines.push_back(text);
        return lines;
    }

    LevelsDefines mLevels;
    RepairDefines mRepairs;
    DefaultTemplatesLinker mLinker;
    std::unique_ptr<Storage::Tests::Stores> mRun;
    std::vector<Nodus::GuidEx> mChanges;
    std::vector<Nodus::GuidEx> mAchievements;
};

} // namespace Assets::Scripts::Core::Tests

namespace Nodus {
// Readable ids in failure messages.
inline void PrintTo(const GuidEx& id, std::ostream* out) {
    *out << id.ToString();
}
} // namespace Nodus
