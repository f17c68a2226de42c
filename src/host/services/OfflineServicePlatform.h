#pragma once

#include "host/services/IServicePlatform.h"
#include "host/services/OfflineAnalyticsService.h"
#include "host/services/OfflineRemoteConfigService.h"

namespace Host {

// The service platform of a device without a network: its dependency check answers at once (available
// unless told otherwise), analytics are kept in memory and remote values are the local ones.
class OfflineServicePlatform final : public IServicePlatform {
public:
    Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
    OfflineAnalyticsService& Analytics() override { return mAnalytics; }
    OfflineRemoteConfigService& RemoteConfig() override { return mRemoteConfig; }

    void SetDependencyStatus(DependencyStatus status) { mDependencyStatus = status; }

private:
    DependencyStatus mDependencyStatus = DependencyStatus::Available;
    OfflineAnalyticsService mAnalytics;
    OfflineRemoteConfigService mRemoteConfig;
};

} // namespace Host
