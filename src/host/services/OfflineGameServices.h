#pragma once

#include "host/services/IGameServices.h"

#include <string>
#include <vector>

namespace Host {

// Game services without a platform: nobody is signed in unless a test signs a player in, and reported
// achievements are kept in memory. Callbacks run before the call returns.
class OfflineGameServices final : public IGameServices {
public:
    struct Report {
        std::string AchievementId;
        double Progress = 0.0;
    };

    void SetDebugLogging(bool enabled) override { mDebugLogging = enabled; }
    void Authenticate(std::function<void(SignInStatus)> callback) override;
    bool IsAuthenticated() const override { return mAuthenticated; }
    std::string UserName() const override { return mAuthenticated ? mUserName : std::string(); }
    void ReportProgress(std::string_view achievementId, double progress,
                        std::function<void(bool success)> callback) override;

    // The next sign-in succeeds with this player; an empty name makes it fail.
    void SetPlayer(std::string userName) { mUserName = std::move(userName); }
    bool DebugLogging() const { return mDebugLogging; }
    const std::vector<Report>& Reports() const { return mReports; }

private:
    bool mDebugLogging = false;
    bool mAuthenticated = false;
    std::string mUserName;
    std::vector<Report> mReports;
};

} // namespace Host
