/*
 * Copies the name and parameters of an event into owned storage, since the caller's views may end
 * with the call.
 */
#include "host/services/OfflineAnalyticsService.h"

namespace Host {

void OfflineAnalyticsService::LogEvent(std::string_view name,
                                       std::span<const AnalyticsParameter> parameters) {
    mEvents.push_back(
        {std::string(name), std::vector<AnalyticsParameter>(parameters.begin(), parameters.end())});
}

} // namespace Host
