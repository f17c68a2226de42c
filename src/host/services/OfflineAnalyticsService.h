#pragma once

#include "host/services/IAnalyticsService.h"

#include <string>
#include <vector>

namespace Host {

// Keeps every event in memory, in the order logged.
class OfflineAnalyticsService final : public IAnalyticsService {
public:
    struct Event {
        std::string Name;
        std::vector<AnalyticsParameter> Parameters;
    };

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

    const std::vector<Event>& Events() const { return mEvents; }
    void Clear() { mEvents.clear(); }

private:
    std::vector<Event> mEvents;
};

} // namespace Host
