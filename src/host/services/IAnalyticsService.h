#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Host {

// One named value of an analytics event: text, 64-bit integer or double.
struct AnalyticsParameter {
    std::string Name;
    std::variant<std::string, std::int64_t, double> Value;

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

// Receives the game's analytics events; the parameters arrive in the order given.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;

protected:
    IAnalyticsService() = default;
    IAnalyticsService(const IAnalyticsService&) = default;
    IAnalyticsService& operator=(const IAnalyticsService&) = default;
};

} // namespace Host
