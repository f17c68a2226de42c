/*
 * Reports level and interstitial events to the platform's analytics service and writes a log line
 * for each. Level methods start from a shared pair of version and level name, add a marker
 * parameter set to 1 and their own values, and send it all under one event name. Interstitial
 * methods do the same under a second name, with the mediation as text. Every report first asks
 * Silent and is dropped while the online services are in the error state. Level events swallow and
 * log exceptions; interstitial events let them through to the caller.
 */
#include "game/core/services/Analytics.h"

#include "game/core/services/OnlineServicesWrapper.h"
#include "host/platform/Logger.h"
#include "host/services/IAnalyticsService.h"
#include "host/services/IServicePlatform.h"
#include "host/services/OnlineServices.h"
#include "nodus/base/ConversionVersion.h"
#include "nodus/conversion/ConversionNumbers.h"

#include <fmt/core.h>

#include <exception>
#include <string>
#include <vector>

namespace Assets::Scripts::Core::Services {
namespace {

using Parameters = std::vector<Host::AnalyticsParameter>;

// Takes the value by copy and moves it on, so a temporary string is not copied again.
Host::AnalyticsParameter Text(std::string_view name, std::string value) {
    return {std::string(name), std::move(value)};
}
Host::AnalyticsParameter Integer(std::string_view name, std::int64_t value) {
    return {std::string(name), value};
}
// Widens to double, the floating type the parameter holds; every float converts exactly.
Host::AnalyticsParameter Number(std::string_view name, float value) {
    return {std::string(name), static_cast<double>(value)};
}

// The analytics service takes no "#" in a value; level names write it out.
std::string SentLevelName(std::string_view levelName) {
    // Builds a new string, as "Level#2" becomes "LevelSharp2". Two names that differ only in "#"
    // against "Sharp" would be reported as the same level.
    std::string name;
    for (const char c : levelName) {
        if (c == '#')
            name += "Sharp";
        else
            name += c;
    }
    return name;
}

// Start of each level event, so that all of them can be grouped by version and level in the same
// way; the callers append to the returned list.
Parameters LevelParameters(const Nodus::Version& version, std::string_view levelName) {
    return {Text(Analytics::mVersion, Nodus::Conversion::ToString(version)),
            Text(Analytics::mLevelName, SentLevelName(levelName))};
}

// Looks up the platform on each call instead of keeping a reference; callers check Silent before
// they get here.
void Send(std::string_view event, const Parameters& parameters) {
    Host::OnlineServices::Platform().Analytics().LogEvent(event, parameters);
}

// A failure while building or sending a level event costs that event only.
template <class Build> void LevelEvent(Build build) {
    // The callable runs right here, before the caller returns. The lambdas below can therefore
    // capture by reference, string views included.
    try {
        build();
    } catch (...) {
        // Catches everything, so a fault in analytics does not break the level code that reported
        // the event.
        Host::LogException(std::current_exception());
    }
}

} // namespace

Analytics::Analytics(OnlineServicesWrapper& onlineServicesWrapper)
    : mOnlineServicesWrapper(onlineServicesWrapper) {}

std::string_view Analytics::ToString(TypeOfMediation mediation) {
    switch (mediation) {
    case TypeOfMediation::Standard:
        return "Standard";
    case TypeOfMediation::Alternative:
        return "Alternative";
    }
    // Reached only by a value outside the two named ones, such as one cast from a number.
    return "Unknown";
}

bool Analytics::Silent() const {
    // Asked afresh for each report, so sending resumes if the state changes. Only Error silences;
    // any other status still sends.
    return mOnlineServicesWrapper.Status() == OnlineServicesStatus::Error;
}

void Analytics::LevelStart(const Nodus::Version& version, std::string_view levelName, bool forFirstTime) {
    if (Silent()) return;
    LevelEvent([&] {
        Parameters parameters = LevelParameters(version, levelName);
        parameters.push_back(Integer(mLevelStart, 1));
        // Sent as 0 or 1, not left out when false, so each start carries the parameter.
        parameters.push_back(Integer(mLevelStartedForFirstTime, forFirstTime ? 1 : 0));
        Send(mLevelsInformation, parameters);
        // Logged after the send, so the line is missing when the send throws. It shows the level
        // name as given, with "#" kept.
        Host::Log("Analytics: " + std::string(levelName) + ", LevelStart");
    });
}

void Analytics::LevelLeave(const Nodus::Version& version, std::string_view levelName) {
    if (Silent()) return;
    LevelEvent([&] {
        Parameters parameters = LevelParameters(version, levelName);
        // Leaving, restarting and starting share the event name and are told apart by this marker
        // alone.
        parameters.push_back(Integer(mLevelLeave, 1));
        Send(mLevelsInformation, parameters);
        Host::Log("Analytics: " + std::string(levelName) + ", LevelLeave");
    });
}

void Analytics::LevelRestart(const Nodus::Version& version, std::string_view levelName) {
    if (Silent()) return;
    LevelEvent([&] {
        Parameters parameters = LevelParameters(version, levelName);
        parameters.push_back(Integer(mLevelRestart, 1));
        Send(mLevelsInformation, parameters);
        Host::Log("Analytics: " + std::string(levelName) + ", LevelRestart");
    });
}

// Sends the same time under two keys: one for passed runs only and one that LevelDeath fills as
// well, so that the length of all ended runs can be read from a single parameter.
void Analytics::LevelPassed(const Nodus::Version& version, std::string_view levelName, float time,
                            std::int32_t loot, bool forFirstTime) {
    if (Silent()) return;
    LevelEvent([&] {
        Parameters parameters = LevelParameters(version, levelName);
        parameters.push_back(Integer(mLevelPassed, 1));
        parameters.push_back(Number(mLevelTimePassing, time));
        parameters.push_back(Number(mLevelTimeDeathOrPassing, time));
        parameters.push_back(Integer(mLevelLoot, loot));
        // A flag beside the marker, so first and repeated passes both count under mLevelPassed.
        parameters.push_back(Integer(mLevelPassedForFirstTime, forFirstTime ? 1 : 0));
        Send(mLevelsInformation, parameters);
        Host::Log("Analytics: " + std::string(levelName) + ", LevelPassed, LevelTimePassing " +
                  Nodus::Conversion::ToString(time, 2));
    });
}

void Analytics::LevelDeath(const Nodus::Version& version, std::string_view levelName, float time) {
    if (Silent()) return;
    LevelEvent([&] {
        Parameters parameters = LevelParameters(version, levelName);
        parameters.push_back(Integer(mLevelDeath, 1));
        parameters.push_back(Number(mLevelTimeDeath, time));
        // The second key is shared with LevelPassed; the first belongs to deaths alone.
        parameters.push_back(Number(mLevelTimeDeathOrPassing, time));
        Send(mLevelsInformation, parameters);
        Host::Log("Analytics: " + std::string(levelName) + ", LevelDeath, LevelTimeDeath " +
                  Nodus::Conversion::ToString(time, 2));
    });
}

void Analytics::LevelProgress(const Nodus::Version& version, std::string_view levelName, float time,
                              std::string_view objectType, Nodus::Vector2f objectPosition) {
    if (Silent()) return;
    LevelEvent([&] {
        // Joins type and position into one text of the form type{X;Y}. It is built once, so the
        // sent value and the log line agree.
        const std::string object = std::string(objectType) + "{" +
                                   Nodus::Conversion::ToString(objectPosition.X, 1) + ";" +
                                   Nodus::Conversion::ToString(objectPosition.Y, 1) + "}";
        Parameters parameters = LevelParameters(version, levelName);
        parameters.push_back(Integer(mLevelProgress, 1));
        parameters.push_back(Number(mLevelTimeProgress, time));
        parameters.push_back(Text(mLevelProgressObject, object));
        Send(mLevelsInformation, parameters);
        Host::Log("Analytics: " + std::string(levelName) + ", LevelProgress, LevelTimeProgress " +
                  Nodus::Conversion::ToString(time, 2) + ", LevelProgressObject " + object);
    });
}

// Common path of the interstitial events that carry no value; the parameter name itself says what
// happened and is sent with the number 1.
void Analytics::InterstitialEvent(TypeOfMediation mediation, std::string_view parameter) {
    if (Silent()) return;
    const Parameters parameters{Text(mInterstitialMediation, std::string(ToString(mediation))),
                                Integer(parameter, 1)};
    Send(mInterstitialInformation, parameters);
    Host::Log(fmt::format("Analytics: {}, {}, {}", mInterstitialInformation, ToString(mediation), parameter));
}

void Analytics::InterstitialLoaded(TypeOfMediation mediation) {
    InterstitialEvent(mediation, mInterstitialLoaded);
}

void Analytics::InterstitialFailedToLoad(TypeOfMediation mediation) {
    InterstitialEvent(mediation, mInterstitialFailedToLoad);
}

void Analytics::InterstitialFailedToShow(TypeOfMediation mediation) {
    InterstitialEvent(mediation, mInterstitialFailedToShow);
}

void Analytics::InterstitialOpening(TypeOfMediation mediation) {
    InterstitialEvent(mediation, mInterstitialOpening);
}

void Analytics::InterstitialClosed(TypeOfMediation mediation) {
    InterstitialEvent(mediation, mInterstitialClosed);
}

void Analytics::InterstitialClicked(TypeOfMediation mediation) {
    InterstitialEvent(mediation, mInterstitialClicked);
}

// Does not go through InterstitialEvent, because the parameter carries the revenue itself instead
// of the marker 1. The event name and the mediation text stay the same, so it groups with the
// other interstitial events.
void Analytics::InterstitialRevenue(TypeOfMediation mediation, double value) {
    if (Silent()) return;
    const Parameters parameters{Text(mInterstitialMediation, std::string(ToString(mediation))),
                                {std::string(mInterstitialRevenue), value}};
    Send(mInterstitialInformation, parameters);
    Host::Log(fmt::format("Analytics: {}, {}, {} {}", mInterstitialInformation, ToString(mediation),
                          mInterstitialRevenue, Nodus::Conversion::ToString(value)));
}

} // namespace Assets::Scripts::Core::Services
