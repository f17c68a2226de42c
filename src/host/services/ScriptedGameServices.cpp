/*
 * Stands in front of another game service, counts most kinds of request and either passes them on
 * or answers with a status set beforehand. Both paths go through Answer, so scripted and real
 * answers alike can be held back. Held answers wait in a queue until DeliverAnswers runs them in
 * order of arrival.
 */
#include "host/services/ScriptedGameServices.h"

#include <type_traits>
#include <utility>

namespace Host {

// Wraps a callback for the inner service. The wrapper keeps this object's address, so the object
// must outlive any request still unanswered. Holding is decided when the answer arrives, not when
// the request is made.
template <class... A> std::function<void(A...)> ScriptedGameServices::Answer(std::function<void(A...)> callback) {
    return [this, callback = std::move(callback)](A... args) {
        // An empty callback is never queued, so DeliverAnswers does not count it.
        if (!callback) return;
        if (!mHold) {
            callback(std::forward<A>(args)...);
            return;
        }
        // The arguments are kept as copies, because a metadata reference may no longer be valid at
        // delivery.
        mHeld.push_back(
            [callback, ... held = std::decay_t<A>(std::forward<A>(args))]() mutable { callback(std::move(held)...); });
    };
}

std::size_t ScriptedGameServices::DeliverAnswers() {
    std::size_t delivered = 0;
    while (!mHeld.empty()) {
        // Taken off the queue before it runs, since the callback may make new requests that queue
        // more answers. While holding is on, those are delivered and counted in this same loop:
        // one answer that leads to one more gives 2.
        std::function<void()> answer = std::move(mHeld.front());
        mHeld.pop_front();
        answer();
        ++delivered;
    }
    return delivered;
}

void ScriptedGameServices::Authenticate(std::function<void(SignInStatus)> callback) {
    mInner.Authenticate(Answer(std::move(callback)));
}

void ScriptedGameServices::ReportProgress(std::string_view achievementId, double progress,
                                          std::function<void(bool success)> callback) {
    mInner.ReportProgress(achievementId, progress, Answer(std::move(callback)));
}

void ScriptedGameServices::OpenWithAutomaticConflictResolution(
    std::string_view filename, DataSource source, ConflictResolutionStrategy strategy,
    std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)> callback) {
    ++mRequests.Opens;
    auto answer = Answer(std::move(callback));
    if (!mOpenStatus) return mInner.OpenWithAutomaticConflictResolution(filename, source, strategy, answer);
    SavedGameMetadata metadata;
    metadata.Filename = std::string(filename);
    // Only a scripted success yields an open game. The inner service is not asked, so it knows
    // nothing of this opening.
    metadata.IsOpen = *mOpenStatus == SavedGameRequestStatus::Success;
    answer(*mOpenStatus, metadata);
}

void ScriptedGameServices::ReadBinaryData(
    const SavedGameMetadata& game, std::function<void(SavedGameRequestStatus, std::vector<std::uint8_t>)> callback) {
    ++mRequests.Reads;
    auto answer = Answer(std::move(callback));
    if (!mReadStatus) return mInner.ReadBinaryData(game, answer);
    // A scripted read brings no bytes, even when its status is Success.
    answer(*mReadStatus, {});
}

void ScriptedGameServices::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                        std::vector<std::uint8_t> data,
                                        std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)> callback) {
    ++mRequests.Commits;
    auto answer = Answer(std::move(callback));
    if (!mCommitStatus) return mInner.CommitUpdate(game, update, std::move(data), answer);
    // The scripted commit drops the data and the update, and hands back the metadata it was given.
    answer(*mCommitStatus, game);
}

void ScriptedGameServices::Delete(const SavedGameMetadata& game,
                                  std::function<void(SavedGameRequestStatus)> callback) {
    ++mRequests.Deletes;
    mInner.Delete(game, Answer(std::move(callback)));
}

void ScriptedGameServices::ReportScore(std::int64_t score, std::string_view leaderboardId,
                                       std::function<void(bool success)> callback) {
    ++mRequests.Scores;
    auto answer = Answer(std::move(callback));
    // Asks whether a result is set, not what it is: a set false is answered as a failure without
    // asking the inner service.
    if (!mScoreSuccess) return mInner.ReportScore(score, leaderboardId, answer);
    answer(*mScoreSuccess);
}

void ScriptedGameServices::ShowAchievementsUI(std::function<void(UIStatus)> callback) {
    ++mRequests.Screens;
    auto answer = Answer(std::move(callback));
    if (!mScreenStatus) return mInner.ShowAchievementsUI(answer);
    answer(*mScreenStatus);
}

void ScriptedGameServices::ShowLeaderboardUI(std::function<void(UIStatus)> callback) {
    // Shares its counter and its scripted status with the achievements screen.
    ++mRequests.Screens;
    auto answer = Answer(std::move(callback));
    if (!mScreenStatus) return mInner.ShowLeaderboardUI(answer);
    answer(*mScreenStatus);
}

} // namespace Host
