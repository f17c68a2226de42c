/*
 * Fills a table of level switches from the catalogue, fetches the remote values and copies those
 * it knows over the defaults. InitializeAsync awaits the fetch and hands its outcome to
 * FetchComplete, which goes on to ActivateComplete only when the service reports its last fetch as
 * a success. There the levels, the minimum versions, the new versions and the advert spacing each
 * have their own try block, so a bad value in one group does not stop the others. The table has to
 * be filled first, because remote keys only change entries that already exist.
 */
#include "game/core/services/RemoteConfig.h"

#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "host/platform/Logger.h"
#include "host/services/IRemoteConfigService.h"
#include "host/services/IServicePlatform.h"
#include "host/services/OnlineServices.h"
#include "nodus/base/Exceptions.h"

#include <fmt/core.h>

#include <exception>

namespace Assets::Scripts::Core::Services {

RemoteConfig::RemoteConfig(DefaultTemplatesLinker& defaultTemplatesLinker)
    : mDefaultTemplatesLinker(defaultTemplatesLinker), mMinVersionAndroid(DefaultVersion),
      mMinVersionIos(DefaultVersion), mMinVersionStandalone(DefaultVersion), mMinVersionWebGl(DefaultVersion),
      mNewVersionAndroid(DefaultVersion), mNewVersionIos(DefaultVersion),
      mNewVersionStandalone(DefaultVersion), mNewVersionWebGl(DefaultVersion) {}

Host::Task<void> RemoteConfig::InitializeAsync() {
    try {
        if (const LevelsDefines* levels = mDefaultTemplatesLinker.LevelsDefines) {
            for (const LevelDefineDesc& level : levels->Levels) {
                // A repeated name ends the loop through the catch below: the levels added so far
                // stay, and those after it are missing from the table, so CollectLevelInformation
                // answers false for them.
                if (!mLevelsInformation.emplace(level.Name, false).second)
                    throw Nodus::DuplicateKeyException(
                        "An item with the same key has already been added. Key: " + level.Name);
            }
        }
    } catch (...) {
        Host::LogException(std::current_exception());
    }

    co_await mDefaultTemplatesLinker.WaitLoadedAsync();

    Host::IRemoteConfigService& service = Host::OnlineServices::Platform().RemoteConfig();
    FetchOutcome outcome = FetchOutcome::Completed;
    {
        // A failed fetch is reported by its completion, not thrown.
        Host::Task<void> fetch = service.FetchAsync();
        try {
            co_await fetch;
        } catch (const Host::FetchCanceledError&) {
            // The handlers only note the outcome, because C++ does not allow co_await inside a
            // catch block; FetchComplete is awaited after them.
            outcome = FetchOutcome::Canceled;
        } catch (...) {
            outcome = FetchOutcome::Failed;
        }
    }
    co_await FetchComplete(service, outcome);
}

bool RemoteConfig::CollectLevelInformation(std::string_view levelName) const {
    // The map compares with std::less<>, so the view is looked up without building a std::string.
    const auto it = mLevelsInformation.find(levelName);
    return it != mLevelsInformation.end() && it->second;
}

// Puts '#' for each "Sharp", so that the level part of a remote key can match a catalogue name.
// With "Level1Sharp2" the match is at 6: "Level1" and '#' are appended, from becomes 11, and the
// rest, "2", gives "Level1#2". A name without a match comes back unchanged.
std::string RemoteConfig::ChangeNameLevelName(std::string name) {
    static constexpr std::string_view Sharp = "Sharp";
    std::string renamed;
    renamed.reserve(name.size());
    std::size_t from = 0;
    for (std::size_t at = name.find(Sharp); at != std::string::npos; at = name.find(Sharp, from)) {
        renamed.append(name, from, at - from);
        renamed += '#';
        from = at + Sharp.size();
    }
    renamed.append(name, from);
    return renamed;
}

// The outcome only chooses the first log line. Whether values are applied depends on the status
// the service itself reports.
Host::Task<void> RemoteConfig::FetchComplete(Host::IRemoteConfigService& service, FetchOutcome outcome) {
    Host::Log(outcome == FetchOutcome::Canceled ? "Fetch canceled."
              : outcome == FetchOutcome::Failed ? "Fetch encountered an error."
                                                : "Fetch completed successfully.");

    const Host::ConfigInfo info = service.Info();
    switch (info.LastFetchStatus) {
    case Host::LastFetchStatus::Success:
        // The values are read only after the activation has completed; if it throws,
        // ActivateComplete is not reached and the defaults stay.
        co_await service.ActivateAsync();
        ActivateComplete(service);
        break;
    case Host::LastFetchStatus::Failure:
        switch (info.LastFetchFailureReason) {
        case Host::FetchFailureReason::Throttled:
            Host::Log("Fetch throttled until " + info.ThrottledEndTime + ".");
            break;
        case Host::FetchFailureReason::Error:
            Host::Log("Fetch failed for unknown reason.");
            break;
        case Host::FetchFailureReason::Invalid:
            break;
        default:
            // This leaves through InitializeAsync and is logged by the catch in
            // OnlineServicesWrapper::StartAsync.
            throw Nodus::ArgumentOutOfRangeException();
        }
        break;
    case Host::LastFetchStatus::Pending:
        Host::Log("Latest Fetch call still pending.");
        break;
    }
}

void RemoteConfig::ActivateComplete(const Host::IRemoteConfigService& service) {
    Host::Log(fmt::format("Remote data loaded and ready (last fetch time {}).", service.Info().FetchTime));

    try {
        for (const std::string& key : service.GetKeysByPrefix(LevelsPrefix)) {
            const auto it = mLevelsInformation.find(ChangeNameLevelName(key.substr(LevelsPrefix.size())));
            // A key for a level outside the catalogue is ignored, so the remote configuration can
            // switch levels but not add them.
            if (it != mLevelsInformation.end()) it->second = service.GetValue(key).BooleanValue();
        }
    } catch (...) {
        Host::LogException(std::current_exception());
    }

    try {
        // Only the minimum versions record which platforms had a key; MinVersionOf needs this to
        // tell a remote value from the default 1.0.0.0.
        ApplyVersions(service, MinVersionPrefix, mMinVersionAndroid, mMinVersionIos, mMinVersionStandalone,
                      &mMinVersionGiven);
    } catch (...) {
        Host::LogException(std::current_exception());
    }

    try {
        ApplyVersions(service, NewVersionPrefix, mNewVersionAndroid, mNewVersionIos, mNewVersionStandalone);
    } catch (...) {
        Host::LogException(std::current_exception());
    }

    try {
        for (const std::string& key : service.GetKeysByPrefix(AdsPrefix)) {
            if (std::string_view(key).substr(AdsPrefix.size()) != "TimeWithoutAds") continue;
            // Read as 64 bits and checked before the cast below, so a huge number is refused
            // rather than cut down to a plausible one: 86400 is accepted, 86401 keeps the earlier
            // spacing.
            const std::int64_t seconds = service.GetValue(key).LongValue();
            // A spacing outside a day would be a mistake of the configuration: adverts at once, or never.
            if (seconds < 0 || seconds > MaxTimeWithoutAds) {
                Host::LogWarning(fmt::format("Remote {} of {} s is outside 0..{} s; {} s kept.", key, seconds,
                                             MaxTimeWithoutAds, mTimeWithoutAds));
                continue;
            }
            mTimeWithoutAds = static_cast<std::int32_t>(seconds);
        }
    } catch (...) {
        Host::LogException(std::current_exception());
    }
}

// Takes the platform from what follows the prefix: "MinVersion_iOS" leaves "iOS", index 1, which
// selects the second target and the second flag. The comparison is exact, and any other ending
// gets index 3 and is skipped. The flag is set after the assignment, so if a version text makes
// the constructor throw, its platform stays unmarked and the remaining keys are not read.
void RemoteConfig::ApplyVersions(const Host::IRemoteConfigService& service, std::string_view prefix,
                                 Nodus::Version& android, Nodus::Version& ios, Nodus::Version& standalone,
                                 std::array<bool, 3>* given) {
    for (const std::string& key : service.GetKeysByPrefix(prefix)) {
        const std::string_view platform = std::string_view(key).substr(prefix.size());
        const std::size_t index = platform == "Android"      ? 0
                                  : platform == "iOS"        ? 1
                                  : platform == "Standalone" ? 2
                                                             : 3;
        if (index == 3) continue;
        Nodus::Version* targets[] = {&android, &ios, &standalone};
        *targets[index] = Nodus::Version(service.GetValue(key).StringValue());
        if (given != nullptr) (*given)[index] = true;
    }
}

std::optional<Nodus::Version> RemoteConfig::MinVersionOf(std::string_view platformName) const {
    // The indices must keep the order ApplyVersions uses for its flags. The names differ, though:
    // the device is "iPhone" here, while the remote key ends in "iOS".
    const std::size_t index = platformName == "Android" ? 0 : platformName == "iPhone" ? 1 : 2;
    if (!mMinVersionGiven[index]) return std::nullopt;
    const Nodus::Version* versions[] = {&mMinVersionAndroid, &mMinVersionIos, &mMinVersionStandalone};
    return *versions[index];
}

} // namespace Assets::Scripts::Core::Services
