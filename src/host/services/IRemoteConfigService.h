#pragma once

#include "host/services/ConfigValue.h"
#include "host/tasks/Task.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

// What a fetch fails with when it was cancelled rather than failed.
class FetchCanceledError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the service knows of its latest fetch.
struct ConfigInfo {
    Host::LastFetchStatus LastFetchStatus = Host::LastFetchStatus::Pending;
    FetchFailureReason LastFetchFailureReason = FetchFailureReason::Invalid;
    // Texts of the service's clock, only shown in the log.
    std::string ThrottledEndTime;
    std::string FetchTime;
};

// The remote-configuration service: fetched values become readable once activated.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    // Fails when the fetch failed, Info telling why, or with FetchCanceledError when it was cancelled.
    virtual Task<void> FetchAsync() = 0;
    virtual ConfigInfo Info() const = 0;
    // True when fetched values replaced the active ones.
    virtual Task<bool> ActivateAsync() = 0;
    // The active keys that start with prefix.
    virtual std::vector<std::string> GetKeysByPrefix(std::string_view prefix) const = 0;
    // The active value of a key; an unknown key reads as the empty text.
    virtual ConfigValue GetValue(std::string_view key) const = 0;

protected:
    IRemoteConfigService() = default;
    IRemoteConfigService(const IRemoteConfigService&) = default;
    IRemoteConfigService& operator=(const IRemoteConfigService&) = default;
};

} // namespace Host
