#pragma once

#include "host/services/IGameServices.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>

namespace Host {

// Game services whose answers a test chooses. Each request passes on to the services it wraps, unless a
// status is set for that kind of request: then the wrapped services never hear of it and the request answers
// that status. Answers may be held back and delivered later, as a platform answers in a later frame.
class ScriptedGameServices final : public IGameServices {
public:
    struct Requests {
        int Opens = 0;
        int Reads = 0;
        int Commits = 0;
        int Deletes = 0;
        int Scores = 0;
        int Screens = 0;
    };

    explicit ScriptedGameServices(IGameServices& inner) : mInner(inner) {}

    void SetDebugLogging(bool enabled) override { mInner.SetDebugLogging(enabled); }
    void Authenticate(std::function<void(SignInStatus)> callback) override;
    bool IsAuthenticated() const override { return mInner.IsAuthenticated(); }
    std::string UserName() const override { return mInner.UserName(); }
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

    // None passes the requests of that kind on again.
    void SetOpenStatus(std::optional<SavedGameRequestStatus> status) { mOpenStatus = status; }
    void SetReadStatus(std::optional<SavedGameRequestStatus> status) { mReadStatus = status; }
    void SetCommitStatus(std::optional<SavedGameRequestStatus> status) { mCommitStatus = status; }
    void SetScreenStatus(std::optional<UIStatus> status) { mScreenStatus = status; }
    void SetScoreSuccess(std::optional<bool> success) { mScoreSuccess = success; }

    // While held, answers wait until delivered, in the order they came.
    void HoldAnswers(bool hold) { mHold = hold; }
    // Delivers the answers held so far, answers they cause included; the number delivered.
    std::size_t DeliverAnswers();
    std::size_t HeldAnswers() const { return mHeld.size(); }
    // Requests that reached this fake, passed on or not.
    const Requests& Counts() const { return mRequests; }

private:
    template <class... A> std::function<void(A...)> Answer(std::function<void(A...)> callback);

    IGameServices& mInner;
    std::optional<SavedGameRequestStatus> mOpenStatus;
    std::optional<SavedGameRequestStatus> mReadStatus;
    std::optional<SavedGameRequestStatus> mCommitStatus;
    std::optional<UIStatus> mScreenStatus;
    std::optional<bool> mScoreSuccess;
    bool mHold = false;
    std::deque<std::function<void()>> mHeld;
    Requests mRequests;
};

} // namespace Host
