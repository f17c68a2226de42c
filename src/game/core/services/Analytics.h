/*
 * Declares the sender for the events of level runs and interstitial adverts, together with the
 * fixed texts they use. It stores no state of a run: the version, the level name and the
 * first-time flag come in with each level call, so the caller must know them. The advert methods
 * need only the mediation, and InterstitialAdsWrapper calls them from its callbacks through
 * OnlineServicesWrapper. The services wrapper is held by reference and must outlive the object.
 */
#pragma once

#include "nodus/base/Vector2f.h"
#include "nodus/base/Version.h"

#include <cstdint>
#include <string_view>

namespace Assets::Scripts::Core::Services {

// A declaration is enough while only a reference is held; code that calls into the wrapper needs
// its full header.
class OnlineServicesWrapper;

// Turns the game's reportable moments into analytics events: the course of a level run and what happened
// to each interstitial advert. Nothing is sent while the services are in error. The callers of the level
// events ask the remote switch of the level first.
class Analytics {
public:
    // The ads mediation service an advert event comes from; the name is the text sent.
    enum class TypeOfMediation : std::int32_t { Standard = 0, Alternative = 1 };

    // Each text is the constant's name without the leading m, so mLevelDeath holds "LevelDeath".
    // The views point at literals and stay valid for the whole run.
    static constexpr std::string_view mLevelsInformation = "LevelsInformation";
    static constexpr std::string_view mVersion = "Version";
    static constexpr std::string_view mLevelName = "LevelName";
    static constexpr std::string_view mLevelStart = "LevelStart";
    static constexpr std::string_view mLevelStartedForFirstTime = "LevelStartedForFirstTime";
    static constexpr std::string_view mLevelLeave = "LevelLeave";
    static constexpr std::string_view mLevelRestart = "LevelRestart";
    static constexpr std::string_view mLevelPassed = "LevelPassed";
    static constexpr std::string_view mLevelTimePassing = "LevelTimePassing";
    static constexpr std::string_view mLevelTimeDeathOrPassing = "LevelTimeDeathOrPassing";
    static constexpr std::string_view mLevelLoot = "LevelLoot";
    static constexpr std::string_view mLevelPassedForFirstTime = "LevelPassedForFirstTime";
    static constexpr std::string_view mLevelDeath = "LevelDeath";
    static constexpr std::string_view mLevelTimeDeath = "LevelTimeDeath";
    static constexpr std::string_view mLevelProgress = "LevelProgress";
    static constexpr std::string_view mLevelTimeProgress = "LevelTimeProgress";
    static constexpr std::string_view mLevelProgressObject = "LevelProgressObject";
    static constexpr std::string_view mInterstitialInformation = "InterstitialInformation";
    static constexpr std::string_view mInterstitialMediation = "InterstitialMediation";
    static constexpr std::string_view mInterstitialLoaded = "InterstitialLoaded";
    static constexpr std::string_view mInterstitialFailedToLoad = "InterstitialFailedToLoad";
    static constexpr std::string_view mInterstitialFailedToShow = "InterstitialFailedToShow";
    static constexpr std::string_view mInterstitialOpening = "InterstitialOpening";
    static constexpr std::string_view mInterstitialClosed = "InterstitialClosed";
    static constexpr std::string_view mInterstitialClicked = "InterstitialClicked";
    static constexpr std::string_view mInterstitialRevenue = "InterstitialRevenue";

    explicit Analytics(OnlineServicesWrapper& onlineServicesWrapper);

    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    static std::string_view ToString(TypeOfMediation mediation);

    // Does nothing: the reference taken by the constructor is the only state to set up.
    void Initialize() {}

    // The level events catch and log their own failures.
    void LevelStart(const Nodus::Version& version, std::string_view levelName, bool forFirstTime);
    void LevelLeave(const Nodus::Version& version, std::string_view levelName);
    void LevelRestart(const Nodus::Version& version, std::string_view levelName);
    // forFirstTime is the caller's answer; no field here remembers which levels were passed.
    void LevelPassed(const Nodus::Version& version, std::string_view levelName, float time, std::int32_t loot,
                     bool forFirstTime);
    void LevelDeath(const Nodus::Version& version, std::string_view levelName, float time);
    void LevelProgress(const Nodus::Version& version, std::string_view levelName, float time,
                       std::string_view objectType, Nodus::Vector2f objectPosition);

    // InterstitialAdsWrapper passes Standard in every one of its advert calls. An advert it gives
    // up waiting for is reported through InterstitialFailedToShow as well, so that event also
    // covers a mediation that stayed silent.
    void InterstitialLoaded(TypeOfMediation mediation);
    void InterstitialFailedToLoad(TypeOfMediation mediation);
    void InterstitialFailedToShow(TypeOfMediation mediation);
    void InterstitialOpening(TypeOfMediation mediation);
    void InterstitialClosed(TypeOfMediation mediation);
    void InterstitialClicked(TypeOfMediation mediation);
    // InterstitialAdsWrapper sends this straight after InterstitialOpening, with the revenue from
    // the advert's metadata, so revenue counts from the opening and not from the closing.
    void InterstitialRevenue(TypeOfMediation mediation, double value);

private:
    bool Silent() const;
    void InterstitialEvent(TypeOfMediation mediation, std::string_view parameter);

    // Not owned. A reference cannot be reseated, so one object reports through the same wrapper
    // all its life.
    OnlineServicesWrapper& mOnlineServicesWrapper;
};

} // namespace Assets::Scripts::Core::Services
