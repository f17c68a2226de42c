#pragma once

#include "game/core/storage/UserStorageBase.h"
#include "nodus/base/GuidEx.h"
#include "nodus/variant/Var.h"

#include <cstdint>
#include <map>

namespace Assets::Scripts::Core::Storage {

// Per level, whether it was ever started and ever completed, so each question answers true exactly once per
// level and install; the answer is saved before it is returned.
//
// File payload: a List of [level id as 16-byte ByteArray, marks] entries; the marks are a List of two Bool,
// started then completed.
class UserAnalyticsInfo : public UserStorageBase {
public:
    static constexpr std::int32_t mIndexOfLevelStart = 0;
    static constexpr std::int32_t mIndexOfLevelPassed = 1;

    explicit UserAnalyticsInfo(BaseStorage& storage);

    Host::Task<void> InitializeAsync();

    // Marks that are not a list of two Bool fail as a conversion.
    bool IsLevelStartedForFirstTime(const Nodus::GuidEx& id);
    bool IsLevelPassedForFirstTime(const Nodus::GuidEx& id);

    Nodus::Variant::Var SaveToVar() const override;

protected:
    void LoadData(const Nodus::Variant::Var& tree) override;

private:
    bool IsFirstTime(const Nodus::GuidEx& id, std::int32_t index);

    std::map<Nodus::GuidEx, Nodus::Variant::Var> mVariables;
};

} // namespace Assets::Scripts::Core::Storage
