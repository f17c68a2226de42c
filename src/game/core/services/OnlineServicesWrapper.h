#pragma once

#include "game/core/definitions/DefinitionsFwd.h"
#include "game/core/services/Analytics.h"
#include "game/core/services/OnlineServicesStatus.h"
#include "game/core/services/RemoteConfig.h"
#include "host/core/Fwd.h"
#include "host/tasks/Task.h"
#include "nodus/base/Object.h"

namespace Assets::Scripts::Core::Services {

// The game's one way to analytics and remote configuration. Starting the services never fails the game:
// every failure is logged, and the game goes on with default configuration (and, when the platform is
// missing, without analytics).
class OnlineServicesWrapper : public Nodus::Object {
public:
    explicit OnlineServicesWrapper(DefaultTemplatesLinker& defaultTemplatesLinker);

    OnlineServicesWrapper(const OnlineServicesWrapper&) = delete;
    OnlineServicesWrapper& operator=(const OnlineServicesWrapper&) = delete;

    // Runs the start once and finishes when it has ended; it never fails on account of the services.
    Host::Task<void> InitializeAsync();
    // The inner start, which InitializeAsync awaits: others poll it rather than await it. Empty before
    // InitializeAsync.
    Host::Task<void>& GetInitializeTask() { return mInitializeTask; }

    // Moves once, from NotInitialized to Initialized or to Error.
    OnlineServicesStatus Status() const { return mStatus; }
    Services::RemoteConfig& RemoteConfig() { return mRemoteConfig; }
    const Services::RemoteConfig& RemoteConfig() const { return mRemoteConfig; }
    Services::Analytics& Analytics() { return mAnalytics; }

private:
    Host::Task<void> StartAsync();

    OnlineServicesStatus mStatus = OnlineServicesStatus::NotInitialized;
    Services::RemoteConfig mRemoteConfig;
    Services::Analytics mAnalytics;
    Host::IServicePlatform* mApp = nullptr;
    Host::Task<void> mInitializeTask;
};

} // namespace Assets::Scripts::Core::Services
