#include "host/services/OfflineGameServices.h"

namespace Host {

void OfflineGameServices::Authenticate(std::function<void(SignInStatus)> callback) {
    mAuthenticated = !mUserName.empty();
    if (callback) callback(mAuthenticated ? SignInStatus::Success : SignInStatus::Canceled);
}

void OfflineGameServices::ReportProgress(std::string_view achievementId, double progress,
                                         std::function<void(bool success)> callback) {
    mReports.push_back({std::string(achievementId), progress});
    if (callback) callback(mAuthenticated);
}

} // namespace Host
