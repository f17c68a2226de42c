#pragma once

#include "game/core/definitions/DefinitionsFwd.h"
#include "host/core/Fwd.h"
#include "host/tasks/Task.h"
#include "nodus/base/Version.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Assets::Scripts::Core::Services {

// The values the game takes from the remote configuration: which levels send analytics, the allowed and the
// newest application versions, and the spacing of interstitial adverts. Every value keeps its default until a
// fetch and activation succeeded in this run; the game plays fully on defaults.
class RemoteConfig {
public:
    static constexpr std::string_view DefaultVersion = "1.0.0.0";
    static constexpr std::int32_t DefaultTimeWithoutAds = 300;
    // Remote spacings outside 0 to this many seconds are refused.
    static constexpr std::int32_t MaxTimeWithoutAds = 86400;

    static constexpr std::string_view LevelsPrefix = "LI_";
    static constexpr std::string_view MinVersionPrefix = "MinVersion_";
    static constexpr std::string_view NewVersionPrefix = "NewVersion_";
    static constexpr std::string_view AdsPrefix = "Ads_";

    explicit RemoteConfig(DefaultTemplatesLinker& defaultTemplatesLinker);

    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    // Switches every catalogue level off, then fetches and applies the remote values. Fails when waiting for
    // the definitions, the fetch's completion or the activation fails.
    Host::Task<void> InitializeAsync();

    // True only for a catalogue level whose remote switch is on.
    bool CollectLevelInformation(std::string_view levelName) const;
    const Nodus::Version& MinVersion() const { return mMinVersionAndroid; }
    // The minimum version the remote configuration gave the device of the platform name (Android; iOS on
    // the iPhone; Standalone anywhere else); none when it gave that platform none.
    std::optional<Nodus::Version> MinVersionOf(std::string_view platformName) const;
    const Nodus::Version& NewVersion() const { return mNewVersionAndroid; }
    // Seconds of play between two interstitial adverts, 0 to MaxTimeWithoutAds.
    std::int32_t TimeWithoutAds() const { return mTimeWithoutAds; }

private:
    static std::string ChangeNameLevelName(std::string name);

    enum class FetchOutcome { Completed, Failed, Canceled };

    Host::Task<void> FetchComplete(Host::IRemoteConfigService& service, FetchOutcome outcome);
    void ActivateComplete(const Host::IRemoteConfigService& service);
    // Given marks the platforms that had a key, in the order Android, iOS, Standalone.
    static void ApplyVersions(const Host::IRemoteConfigService& service, std::string_view prefix,
                              Nodus::Version& android, Nodus::Version& ios, Nodus::Version& standalone,
                              std::array<bool, 3>* given = nullptr);

    std::map<std::string, bool, std::less<>> mLevelsInformation;
    DefaultTemplatesLinker& mDefaultTemplatesLinker;
    Nodus::Version mMinVersionAndroid;
    Nodus::Version mMinVersionIos;
    Nodus::Version mMinVersionStandalone;
    Nodus::Version mMinVersionWebGl;
    std::array<bool, 3> mMinVersionGiven{};
    Nodus::Version mNewVersionAndroid;
    Nodus::Version mNewVersionIos;
    Nodus::Version mNewVersionStandalone;
    Nodus::Version mNewVersionWebGl;
    std::int32_t mTimeWithoutAds = DefaultTimeWithoutAds;
};

} // namespace Assets::Scripts::Core::Services
