#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

enum class SignInStatus { Success, InternalError, Canceled };

constexpr std::string_view SignInStatusName(SignInStatus status) {
    switch (status) {
    case SignInStatus::Success:
        return "Success";
    case SignInStatus::InternalError:
        return "InternalError";
    case SignInStatus::Canceled:
        return "Canceled";
    }
    return "Unknown";
}

// The outcome of a saved-game request.
enum class SavedGameRequestStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };

constexpr std::string_view SavedGameRequestStatusName(SavedGameRequestStatus status) {
    switch (status) {
    case SavedGameRequestStatus::Success:
        return "Success";
    case SavedGameRequestStatus::TimeoutError:
        return "TimeoutError";
    case SavedGameRequestStatus::InternalError:
        return "InternalError";
    case SavedGameRequestStatus::AuthenticationError:
        return "AuthenticationError";
    case SavedGameRequestStatus::BadInputError:
        return "BadInputError";
    }
    return "Unknown";
}

// How one of the platform's screens ended.
enum class UIStatus { Valid, InternalError, NotAuthorized, VersionUpdateRequired, Timeout, UserClosedUI, UiBusy };

constexpr std::string_view UIStatusName(UIStatus status) {
    switch (status) {
    case UIStatus::Valid:
        return "Valid";
    case UIStatus::InternalError:
        return "InternalError";
    case UIStatus::NotAuthorized:
        return "NotAuthorized";
    case UIStatus::VersionUpdateRequired:
        return "VersionUpdateRequired";
    case UIStatus::Timeout:
        return "Timeout";
    case UIStatus::UserClosedUI:
        return "UserClosedUI";
    case UIStatus::UiBusy:
        return "UiBusy";
    }
    return "Unknown";
}

// Which copy an open keeps when the saved game has two that differ (this device's and another's).
enum class ConflictResolutionStrategy { UseLongestPlaytime, UseOriginal };
// Where an open may take the saved game from.
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };

// What the platform tells of one saved game. An open hands it out open; a commit closes it.
struct SavedGameMetadata {
    std::string Filename;
    std::string Description;
    std::chrono::milliseconds TotalTimePlayed{0};
    bool HasCoverImage = false;
    bool IsOpen = false;
};

// The metadata a commit changes; what is left empty stays as it is.
struct SavedGameMetadataUpdate {
    std::optional<std::string> Description;
    std::optional<std::chrono::milliseconds> PlayedTime;
    std::optional<std::vector<std::uint8_t>> CoverImage;
};

// The platform's game services: sign-in, saved games, achievements, leaderboard scores and the two screens.
// Every request answers once through its callback, on the main thread, now or in a later frame.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual void SetDebugLogging(bool enabled) = 0;
    // The automatic sign-in; the callback gets its outcome.
    virtual void Authenticate(std::function<void(SignInStatus)> callback) = 0;
    virtual bool IsAuthenticated() const = 0;
    // The signed-in player's name; empty while nobody is signed in.
    virtual std::string UserName() const = 0;
    // Progress of an achievement in per cent; the callback tells whether the platform took it.
    virtual void ReportProgress(std::string_view achievementId, double progress,
                                std::function<void(bool success)> callback) = 0;

    // Opens the saved game of that name, made empty when there is none; two differing copies are resolved
    // by the strategy first.
    virtual void OpenWithAutomaticConflictResolution(
        std::string_view filename, DataSource source, ConflictResolutionStrategy strategy,
        std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)> callback) = 0;
    // The content of an open saved game; empty for a new one.
    virtual void ReadBinaryData(const SavedGameMetadata& game,
                                std::function<void(SavedGameRequestStatus, std::vector<std::uint8_t>)> callback) = 0;
    // Replaces the content of an open saved game, changes its metadata as the update says and closes it.
    virtual void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                              std::vector<std::uint8_t> data,
                              std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)> callback) = 0;

    // Deletes the saved game, open or not; the callback tells whether the platform did.
    virtual void Delete(const SavedGameMetadata& game,
                        std::function<void(SavedGameRequestStatus)> callback) = 0;

    // A score for a leaderboard; the callback tells whether the platform took it.
    virtual void ReportScore(std::int64_t score, std::string_view leaderboardId,
                             std::function<void(bool success)> callback) = 0;
    // The screens: the callback runs once the player has left them.
    virtual void ShowAchievementsUI(std::function<void(UIStatus)> callback) = 0;
    // The screen of every leaderboard, none chosen.
    virtual void ShowLeaderboardUI(std::function<void(UIStatus)> callback) = 0;

protected:
    IGameServices() = default;
    IGameServices(const IGameServices&) = default;
    IGameServices& operator=(const IGameServices&) = default;
};

} // namespace Host
