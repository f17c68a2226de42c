#pragma once

#include "host/tasks/Task.h"

#include <string_view>

namespace Host {

class IAnalyticsService;
class IRemoteConfigService;

// The answer of the platform's dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableUpdateRequired,
    UnavailableOther,
};

constexpr std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailableUpdateRequired:
        return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    return "Unknown";
}

// The service platform behind analytics and remote configuration. Its tasks continue on the main thread.
class IServicePlatform {
public:
    virtual ~IServicePlatform() = default;

    // Checks, and where it can repairs, what the services need on the device.
    virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    virtual IAnalyticsService& Analytics() = 0;
    virtual IRemoteConfigService& RemoteConfig() = 0;

protected:
    IServicePlatform() = default;
    IServicePlatform(const IServicePlatform&) = default;
    IServicePlatform& operator=(const IServicePlatform&) = default;
};

} // namespace Host
