/*
 * Moves remote values through three maps: a fetch copies the stored values to the fetched ones, an
 * activation copies those to the active ones, and the reads look only at the active ones.
 */
#include "host/services/OfflineRemoteConfigService.h"

#include <fmt/chrono.h>
#include <fmt/core.h>

#include <chrono>
#include <stdexcept>

namespace Host {
namespace {

// The current time in UTC, cut to whole seconds so that no fraction is printed: 12:00:05.900 ends
// in 12:00:05.
std::string Now() {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}",
                       std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}

} // namespace

Task<void> OfflineRemoteConfigService::FetchAsync() {
    if (mCanceled) throw FetchCanceledError("The fetch of the remote values was cancelled.");
    // A failed fetch leaves mFetched and mHasFetched alone, so the values of an earlier fetch can
    // still be activated.
    if (mFailure) {
        mInfo.LastFetchStatus = LastFetchStatus::Failure;
        mInfo.LastFetchFailureReason = *mFailure;
        if (*mFailure == FetchFailureReason::Throttled) mInfo.ThrottledEndTime = Now();
        throw std::runtime_error("The remote values could not be fetched.");
    }
    mFetched = mStored;
    mHasFetched = true;
    mInfo.LastFetchStatus = LastFetchStatus::Success;
    mInfo.FetchTime = Now();
    co_return;
}

Task<bool> OfflineRemoteConfigService::ActivateAsync() {
    if (!mHasFetched) co_return false;
    // One activation uses up the fetch: a second one without a new fetch answers false.
    mHasFetched = false;
    const bool changed = mActive != mFetched;
    mActive = mFetched;
    co_return changed;
}

std::vector<std::string> OfflineRemoteConfigService::GetKeysByPrefix(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : mActive)
        if (key.starts_with(prefix)) keys.push_back(key);
    return keys;
}

ConfigValue OfflineRemoteConfigService::GetValue(std::string_view key) const {
    const auto it = mActive.find(key);
    return it == mActive.end() ? ConfigValue() : ConfigValue(it->second);
}

} // namespace Host
