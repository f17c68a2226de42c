/*
 * Checks the service options of a run, applies them to the offline services, and reports what
 * those services do as the run goes on. The error functions return an empty string for acceptable
 * text and a message otherwise; Configure does not repeat their checks. During the run the
 * start-up, level and end hooks print the service state and the analytics events, and perform the
 * cloud load and save if asked for. Two counters remember how much of the event and set-aside
 * lists has been printed, so each hook adds just what is new. A failed load or save sets mFailed,
 * and the run carries on.
 */
#include "game/devtools/ServicesReport.h"

#include "game/core/ApplicationController.h"
#include "game/core/services/OnlineServicesStatus.h"
#include "game/core/services/OnlineServicesWrapper.h"
#include "game/core/services/RemoteConfig.h"
#include "game/core/storage/BaseStorage.h"
#include "game/core/storage/CloudSaveContent.h"
#include "game/core/storage/UserLevelsInfo.h"
#include "game/core/storage/UserProgressInfo.h"
#include "game/devtools/OptionChecks.h"
#include "host/core/Engine.h"
#include "host/platform/Application.h"
#include "host/platform/DataFolder.h"
#include "host/services/ConfigValue.h"
#include "host/services/OfflineAnalyticsService.h"
#include "host/services/OfflineGameServices.h"
#include "host/services/OfflineRemoteConfigService.h"
#include "host/services/OfflineServicePlatform.h"
#include "host/services/OnlineServices.h"
#include "host/tasks/Task.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Version.h"
#include "nodus/variant/Var.h"

#include <fmt/format.h>

#include <iterator>
#include <ostream>
#include <stdexcept>
#include <type_traits>
#include <variant>

namespace Assets::Scripts::DevTools {

namespace {

using Core::ApplicationController;

// With no default case, a compiler can warn when the enumeration gains a value; the return after
// the switch serves values outside the listed ones.
std::string_view StatusName(Core::Services::OnlineServicesStatus status) {
    switch (status) {
    case Core::Services::OnlineServicesStatus::NotInitialized:
        return "NotInitialized";
    case Core::Services::OnlineServicesStatus::Initialized:
        return "Initialized";
    case Core::Services::OnlineServicesStatus::Error:
        return "Error";
    }
    return "Unknown";
}

// Strings are returned as they are and other alternatives go through fmt's default format, so a
// new alternative of the variant must be formattable or this will not compile.
std::string ValueText(const Host::AnalyticsParameter& parameter) {
    return std::visit(
        [](const auto& value) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                return value;
            else
                return fmt::format("{}", value);
        },
        parameter.Value);
}

// Runs frames until the task ends; true when it succeeded, else "<what> failed: <why>" goes to err.
template <class T>
bool EndedWell(Host::Task<T>& task, const RunContext::RunUntil& runUntil, std::string_view what,
               std::ostream& err) {
    // Running frames may stop before the task is complete, so its state is checked again
    // afterwards. A task that neither succeeded nor faulted is reported as not having ended, and
    // its exception is not touched.
    runUntil([&] { return task.IsCompleted(); });
    if (task.IsCompletedSuccessfully()) return true;
    err << what << " failed: "
        << (task.IsFaulted() ? Core::Storage::BaseStorage::DescribeFailure(task.exception())
                             : std::string("it did not end"))
        << "\n";
    return false;
}

} // namespace

// Splits at the first '=', so "K=a=b" has the key "K" and the value "a=b", while "=1" is refused
// for its empty key. The key then picks the rule for its value, and a key that fits no rule is an
// error too.
std::string RemoteValueError(std::string_view text) {
    using Core::Services::RemoteConfig;
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0) return "a remote value is KEY=VALUE";
    const std::string_view key = text.substr(0, equals);
    const std::string value(text.substr(equals + 1));
    // The whole rest of the key must match here; another key with this prefix goes on to the
    // checks below.
    if (key.starts_with(RemoteConfig::AdsPrefix) &&
        key.substr(RemoteConfig::AdsPrefix.size()) == "TimeWithoutAds")
        return CountError(value, 0, RemoteConfig::MaxTimeWithoutAds).empty()
                   ? std::string()
                   : fmt::format("{} takes whole seconds from 0 to {}, not '{}'", key,
                                 RemoteConfig::MaxTimeWithoutAds, value);
    if (key.starts_with(RemoteConfig::LevelsPrefix)) {
        if (key.size() == RemoteConfig::LevelsPrefix.size())
            return fmt::format("{} names no level: it is {}<level>=true", key, RemoteConfig::LevelsPrefix);
        try {
            // The converted value is thrown away: what matters is whether the conversion throws,
            // since that is how the service's own value type refuses a text.
            Host::ConfigValue(value).BooleanValue();
            return {};
        } catch (const std::invalid_argument&) {
            return fmt::format("{} takes true or false (or 1 or 0), not '{}'", key, value);
        }
    }
    for (const std::string_view prefix : {RemoteConfig::MinVersionPrefix, RemoteConfig::NewVersionPrefix}) {
        if (!key.starts_with(prefix)) continue;
        const std::string_view platform = key.substr(prefix.size());
        if (platform != "Android" && platform != "iOS" && platform != "Standalone")
            return fmt::format("{} names no platform of versions: it is {}Android, {}iOS or {}Standalone",
                               key, prefix, prefix, prefix);
        // An empty value and one the version parser rejects both end at the message below; the
        // exception is swallowed because that message already tells the accepted forms.
        try {
            if (!value.empty()) {
                static_cast<void>(Nodus::Version{std::string_view(value)});
                return {};
            }
        } catch (const Nodus::Exception&) {}
        return fmt::format("{} takes a version of 2 or 4 numbers up to 999 (1.2 or 1.0.1.2), not '{}'", key,
                           value);
    }
    return fmt::format("the game reads no remote value {}; it reads {}TimeWithoutAds, {}<level>, "
                       "{}<platform> and {}<platform>",
                       key, RemoteConfig::AdsPrefix, RemoteConfig::LevelsPrefix,
                       RemoteConfig::MinVersionPrefix, RemoteConfig::NewVersionPrefix);
}

std::string PlatformError(std::string_view text) {
    for (const std::string_view platform : RunPlatforms)
        if (text == platform) return {};
    std::string names;
    for (const std::string_view platform : RunPlatforms) {
        // The separator goes before each name but the first, and the last name gets " or ": names
        // A, B and C come out as "A, B or C".
        if (!names.empty()) names += platform == std::end(RunPlatforms)[-1] ? " or " : ", ";
        names += platform;
    }
    return fmt::format("'{}' is no platform; it takes {}", text, names);
}

// An empty player name is fine on any platform. A player given without a platform is refused, as
// the platform must be named explicitly.
std::string ServicesOptionsError(const ServicesOptions& options) {
    if (options.Player.empty() || options.Platform == "Android") return {};
    return fmt::format("'{}' needs --platform Android: only its game services sign a player in",
                       options.Player);
}

void ServicesReport::Configure(Host::EngineOptions& engineOptions) const {
    // An empty option leaves the engine's own choice of platform in place.
    if (!mOptions.Platform.empty()) engineOptions.platformName = mOptions.Platform;
    Host::OnlineServices::OfflineGames().SetPlayer(mOptions.Player);
    for (const std::string& value : mOptions.RemoteValues) {
        const std::size_t equals = value.find('=');
        // Without this check npos + 1 would wrap to 0 and the whole text would be set as both key
        // and value.
        if (equals == std::string::npos) continue;
        Host::OnlineServices::OfflinePlatform().RemoteConfig().SetValue(value.substr(0, equals),
                                                                        value.substr(equals + 1));
    }
}

void ServicesReport::StartUpOver(RunContext& run) {
    std::ostream& out = run.Out;
    const ApplicationController* controller = ApplicationController::Instance();
    const Core::Services::OnlineServicesWrapper* online =
        controller != nullptr ? controller->OnlineServicesWrapper() : nullptr;
    if (online == nullptr) {
        out << "online services: none\n";
    } else {
        out << "online services: " << StatusName(online->Status()) << "\n";
        out << "remote: TimeWithoutAds " << online->RemoteConfig().TimeWithoutAds() << "\n";
    }
    // The order of the tests matters: the later branches use the controller without checking it
    // again.
    if (controller == nullptr || controller->GooglePlay() == nullptr)
        out << "game services: none on platform " << Host::Engine::Current().application().platformName()
            << "\n";
    else if (controller->IsAuthenticated())
        out << "game services: signed in as " << Host::OnlineServices::GameServices().UserName() << "\n";
    else
        out << "game services: not signed in\n";
    PrintEvents(out);
}

// Levels after the first are ignored, so the cloud load happens at most once a run. Events already
// waiting are printed before it, which keeps them apart from those the load raises.
void ServicesReport::LevelUp(RunContext& run, Core::Gameplay::BaseLevel&, LevelUpKind kind) {
    if (kind != LevelUpKind::First) return;
    std::ostream& out = run.Out;
    PrintEvents(out);
    ApplicationController* controller = ApplicationController::Instance();
    if (!mOptions.CloudLoad || controller == nullptr) return;
    Host::Task<void> load = controller->LoadProgressFromCloud();
    // What the saved game held is read once more: the stores now also hold what the load itself added.
    Host::Task<Nodus::Variant::Var> content;
    // The second load starts only if the first succeeded, and it is assigned to content before
    // EndedWell waits on it. Past this condition both tasks have succeeded, so reading the result
    // below is valid. After a failure the events of the load stay unprinted until RunEnd.
    if (!EndedWell(load, run.RunFrames, "cloud load", run.Err) ||
        !EndedWell(content = controller->LoadFromCloud(), run.RunFrames, "cloud load", run.Err)) {
        PrintSetAside(run.Err);
        mFailed = true;
        return;
    }
    PrintSetAside(run.Err);
    const Nodus::Variant::Var& data = content.Result();
    out << fmt::format("cloud load: ok, {} level records, {} progress variables\n",
                       data.GetValue(Core::Storage::CloudSaveContent::LevelsItem).Count(),
                       data.GetValue(Core::Storage::CloudSaveContent::ProgressItem).Count());
    PrintEvents(out);
}

void ServicesReport::RunEnd(RunContext& run) {
    std::ostream& out = run.Out;
    PrintEvents(out);
    ApplicationController* controller = ApplicationController::Instance();
    if (!mOptions.CloudSave || controller == nullptr) return;
    std::size_t bytes = 0;
    // The size is measured before the save starts, from the stores as they stand then. If either
    // store is absent it stays 0, and the save is still attempted.
    if (controller->UserLevelsInfo() != nullptr && controller->UserProgressInfo() != nullptr)
        bytes = static_cast<std::size_t>(Nodus::Variant::Var::GetBinarySize(Core::Storage::CloudSaveContent::Make(
            *controller->UserLevelsInfo(), *controller->UserProgressInfo())));
    Host::Task<void> save = controller->SaveProgressToCloud();
    const bool saved = EndedWell(save, run.RunFrames, "cloud save", run.Err);
    // Printed before the outcome is looked at, so files set aside are reported for a failed save
    // as well.
    PrintSetAside(run.Err);
    if (!saved) {
        mFailed = true;
        return;
    }
    out << fmt::format("cloud save: ok, {} bytes\n", bytes);
}

// Continues from the last printed index: with 2 printed and 3 in the list, just the third is
// written. This relies on the list growing at its end and not being cleared during the run.
void ServicesReport::PrintSetAside(std::ostream& err) {
    const auto& files = Host::OnlineServices::OfflineGames().SetAsides();
    const std::string folder = Host::Engine::Current().dataFolder().path().string();
    for (; mSetAsidePrinted < files.size(); ++mSetAsidePrinted) {
        const Host::OfflineGameServices::FileSetAside& file = files[mSetAsidePrinted];
        err << fmt::format("set aside: {} as {} in {}: {}\n", file.Name, file.Aside, folder, file.Reason);
    }
}

// Works through the event list with its own counter in the same way. An event E with parameters a
// and b gives "analytics: E a=1 b=x", in the order the event holds them.
void ServicesReport::PrintEvents(std::ostream& out) {
    const auto& events = Host::OnlineServices::OfflinePlatform().Analytics().Events();
    for (; mEventsPrinted < events.size(); ++mEventsPrinted) {
        const Host::OfflineAnalyticsService::Event& event = events[mEventsPrinted];
        out << "analytics: " << event.Name;
        for (const Host::AnalyticsParameter& parameter : event.Parameters)
            out << " " << parameter.Name << "=" << ValueText(parameter);
        out << "\n";
    }
}

} // namespace Assets::Scripts::DevTools
