#pragma once

#include "host/services/IRemoteConfigService.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Host {

// Remote values kept on the device: what SetValue stores is what a fetch brings, and an activation makes it
// readable. Without values every read keeps the game's defaults.
class OfflineRemoteConfigService final : public IRemoteConfigService {
public:
    Task<void> FetchAsync() override;
    ConfigInfo Info() const override { return mInfo; }
    Task<bool> ActivateAsync() override;
    std::vector<std::string> GetKeysByPrefix(std::string_view prefix) const override;
    ConfigValue GetValue(std::string_view key) const override;

    // The value the next fetch brings for a key.
    void SetValue(const std::string& key, std::string text) { mStored[key] = std::move(text); }
    // From now on fetches fail for that reason; none puts successful fetches back.
    void SetFetchFailure(std::optional<FetchFailureReason> reason) { mFailure = reason; }
    // From now on fetches are cancelled, which leaves the fetch status as it was.
    void SetFetchCanceled(bool canceled) { mCanceled = canceled; }

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    Values mStored;
    Values mFetched;
    Values mActive;
    bool mHasFetched = false;
    std::optional<FetchFailureReason> mFailure;
    bool mCanceled = false;
    ConfigInfo mInfo;
};

} // namespace Host
