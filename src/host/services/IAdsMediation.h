#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Host {

// What the mediation service tells of an advert that opens.
struct AdMetadata {
    double Revenue = 0.0;
};

// The handlers a manager calls for its interstitial adverts; an empty one is skipped.
struct InterstitialEvents {
    std::function<void()> Loaded;
    std::function<void(const std::string& error)> FailedToLoad;
    std::function<void(const AdMetadata& metadata)> Opening;
    std::function<void(const std::string& error)> FailedToShow;
    std::function<void()> Clicked;
    std::function<void()> Closed;
};

// The outcome of the mediation service's start.
struct MediationInitResult {
    bool Success = false;
    std::string AdapterVersion;
    std::string ServiceVersion;
    std::string Error;
};

// A built mediation manager; it loads interstitials by itself.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    virtual bool IsInterstitialReady() const = 0;
    // Shows one interstitial, ready or not; the outcome arrives through the events.
    virtual void ShowInterstitial() = 0;
    // Replaces the handlers.
    virtual void Subscribe(InterstitialEvents events) = 0;

protected:
    IAdsManager() = default;
    IAdsManager(const IAdsManager&) = default;
    IAdsManager& operator=(const IAdsManager&) = default;
};

// The ads mediation service.
class IAdsMediation {
public:
    virtual ~IAdsMediation() = default;

    // Builds a manager; the listener hears once how the service's start ended.
    virtual std::unique_ptr<IAdsManager>
    BuildManager(std::function<void(const MediationInitResult&)> initializationListener) = 0;

protected:
    IAdsMediation() = default;
    IAdsMediation(const IAdsMediation&) = default;
    IAdsMediation& operator=(const IAdsMediation&) = default;
};

} // namespace Host
