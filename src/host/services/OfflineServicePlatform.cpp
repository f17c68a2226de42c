/*
 * Answers the dependency check with the status set beforehand, without waiting.
 */
#include "host/services/OfflineServicePlatform.h"

namespace Host {

Task<DependencyStatus> OfflineServicePlatform::CheckAndFixDependenciesAsync() {
    co_return mDependencyStatus;
}

} // namespace Host
