/*
 * Starts the services platform and then the remote configuration that depends on it, logging the
 * time taken. InitializeAsync stores the inner start in mInitializeTask before awaiting it, so
 * others can poll the same task. StartAsync catches what is thrown inside it, so a failure ends in
 * the log and the awaiting caller goes on.
 */
#include "game/core/services/OnlineServicesWrapper.h"

#include "host/platform/Logger.h"
#include "host/services/IServicePlatform.h"
#include "host/services/OnlineServices.h"
#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/timers/SmallTimer.h"

#include <exception>
#include <string>

namespace Assets::Scripts::Core::Services {
namespace {

std::string Seconds(Nodus::Timers::SmallTimer& timer) {
    return Nodus::Conversion::ToString(static_cast<float>(timer.Update()), 2);
}

} // namespace

OnlineServicesWrapper::OnlineServicesWrapper(DefaultTemplatesLinker& defaultTemplatesLinker)
    : mRemoteConfig(defaultTemplatesLinker), mAnalytics(*this) {}

Host::Task<void> OnlineServicesWrapper::InitializeAsync() {
    Nodus::Timers::SmallTimer timer;
    mInitializeTask = StartAsync();
    co_await mInitializeTask;
    Host::Log("<color=#99ff99>Time initialize OnlineServicesWrapper: " + Seconds(timer) + ".</color>");
}

Host::Task<void> OnlineServicesWrapper::StartAsync() {
    try {
        Nodus::Timers::SmallTimer timer;
        Host::IServicePlatform& platform = Host::OnlineServices::Platform();
        const Host::DependencyStatus status = co_await platform.CheckAndFixDependenciesAsync();
        // The throw goes no further than the catch below: it skips the remote configuration, which
        // keeps its defaults, and leaves mApp null.
        if (status != Host::DependencyStatus::Available) {
            mStatus = OnlineServicesStatus::Error;
            throw Nodus::Exception("Could not resolve all service dependencies: " +
                                   std::string(Host::DependencyStatusName(status)) + ".");
        }
        mApp = &platform;
        // Set before the remote configuration starts, so a failure there is logged while the
        // status stays Initialized.
        mStatus = OnlineServicesStatus::Initialized;

        timer.Start();
        co_await mRemoteConfig.InitializeAsync();
        Host::Log("<color=#99ff99>Time initialize RemoteConfig: " + Seconds(timer) + ".</color>");
    } catch (...) {
        Host::LogException(std::current_exception());
    }
}

} // namespace Assets::Scripts::Core::Services
