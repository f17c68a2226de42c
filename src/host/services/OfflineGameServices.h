#pragma once

#include "host/services/IGameServices.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

// Game services without a platform. Nobody is signed in unless a test or the runner names a player. Saved
// games are files of the current engine's data folder under "cloud/": the content under the game's name, its
// metadata beside it ("<name>.meta", lines of "Key=value"), its cover image as "<name>.cover". Achievement
// reports, scores and the screens asked for are kept in memory. Callbacks run before the call returns.
// As the stores of the data folder do: a sign-in removes the temporary files that writes of saved games left
// behind when their process died; a file of a saved game that is no regular file, or larger than its limit,
// is set aside as "<file>.bad" (DataFolder::SetAside) when it is met, with a warning naming it, so the next
// commit writes a good copy; a deleted game's files are set aside too.
class OfflineGameServices final : public IGameServices {
public:
    static constexpr std::string_view Folder = "cloud";
    // The platform's limits for one saved game.
    static constexpr std::size_t MaxDataBytes = 3 * 1024 * 1024;
    static constexpr std::size_t MaxCoverImageBytes = 800 * 1024;
    static constexpr std::size_t MaxMetadataBytes = 64 * 1024;
    static constexpr std::size_t MaxFilenameLength = 100;

    struct Report {
        std::string AchievementId;
        double Progress = 0.0;
    };
    struct Score {
        std::string LeaderboardId;
        std::int64_t Value = 0;
    };
    // A file of a saved game set aside, by its name in the data folder.
    struct FileSetAside {
        std::string Name;
        std::string Aside;
        std::string Reason;
    };
    struct OpenRequest {
        std::string Filename;
        DataSource Source = DataSource::ReadCacheOrNetwork;
        ConflictResolutionStrategy Strategy = ConflictResolutionStrategy::UseLongestPlaytime;
    };

    void SetDebugLogging(bool enabled) override { mDebugLogging = enabled; }
    void Authenticate(std::function<void(SignInStatus)> callback) override;
    bool IsAuthenticated() const override { return mAuthenticated; }
    std::string UserName() const override { return mAuthenticated ? mUserName : std::string(); }
    void ReportProgress(std::string_view achievementId, double progress,
                        std::function<void(bool success)> callback) override;

    void OpenWithAutomaticConflictResolution(
        std::string_view filename, DataSource source, ConflictResolutionStrategy strategy,
        std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)> callback) override;
    void ReadBinaryData(const SavedGameMetadata& game,
                        std::function<void(SavedGameRequestStatus, std::vector<std::uint8_t>)> callback) override;
    void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                      std::vector<std::uint8_t> data,
                      std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)> callback) override;

    void Delete(const SavedGameMetadata& game, std::function<void(SavedGameRequestStatus)> callback) override;

    void ReportScore(std::int64_t score, std::string_view leaderboardId,
                     std::function<void(bool success)> callback) override;
    void ShowAchievementsUI(std::function<void(UIStatus)> callback) override;
    void ShowLeaderboardUI(std::function<void(UIStatus)> callback) override;

    // The next sign-in succeeds with this player; an empty name makes it fail.
    void SetPlayer(std::string userName) { mUserName = std::move(userName); }
    // Another device's copy of a saved game: the next open of that name meets it as a conflict.
    void AddConflictingCopy(std::string_view filename, std::span<const std::uint8_t> data,
                            std::chrono::milliseconds playedTime);

    // Names of the data folder: the content and the metadata of a saved game.
    static std::string DataFileOf(std::string_view filename);
    static std::string MetadataFileOf(std::string_view filename);
    // 1 to 100 letters, digits and "-._~", not starting with a point, not ending as a file beside a game does.
    static bool IsValidFilename(std::string_view filename);
    // The metadata file's text, and back; a text that is not one gives none.
    static std::string WriteMetadata(const SavedGameMetadata& metadata);
    static std::optional<SavedGameMetadata> ParseMetadata(std::string_view text);

    bool DebugLogging() const { return mDebugLogging; }
    const std::vector<Report>& Reports() const { return mReports; }
    const std::vector<Score>& Scores() const { return mScores; }
    const std::vector<OpenRequest>& Opens() const { return mOpens; }
    // "achievements" or "leaderboards", one per screen shown.
    const std::vector<std::string>& Screens() const { return mScreens; }
    // Every file set aside, in order.
    const std::vector<FileSetAside>& SetAsides() const { return mSetAsides; }
    // The files of saved games written and still in place (not deleted or set aside since), by their names
    // in the data folder ("cloud/<name>"), with the size of their last write.
    const std::map<std::string, std::size_t, std::less<>>& Written() const { return mWritten; }

private:
    SavedGameMetadata OpenFiles(const std::string& filename, ConflictResolutionStrategy strategy);
    // The bytes of a file of the data folder, none when there is no file; an unfit one is set aside and
    // counts as none.
    std::optional<std::vector<std::uint8_t>> ReadFile(std::string_view name, std::size_t limit);
    SavedGameMetadata ReadMetadataFile(std::string_view name);
    // Before a file is written: what would block the write or be lost by it goes aside.
    void SetAsideIfUnfit(std::string_view name, std::size_t limit);
    void SetAsideFile(std::string_view name, const std::string& reason);
    // Every write and delete of a saved game's file, kept in Written.
    void Write(std::string_view name, std::span<const std::uint8_t> bytes);
    void Remove(std::string_view name);
    void Forget(std::string_view name);

    bool mDebugLogging = false;
    bool mAuthenticated = false;
    std::string mUserName;
    std::set<std::string, std::less<>> mOpenGames;
    std::vector<Report> mReports;
    std::vector<Score> mScores;
    std::vector<OpenRequest> mOpens;
    std::vector<std::string> mScreens;
    std::vector<FileSetAside> mSetAsides;
    std::map<std::string, std::size_t, std::less<>> mWritten;
};

} // namespace Host
