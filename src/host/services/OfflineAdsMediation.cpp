/*
 * Plays the mediation service in memory. The mediation and the managers it builds share one State,
 * so an advert set ready is ready for all of them, and showing it in one uses it up for the
 * others. Managers enter themselves in the shared list when built and leave it when destroyed.
 */
#include "host/services/OfflineAdsMediation.h"

#include <algorithm>
#include <vector>

namespace Host {

namespace {
class OfflineAdsManager;
} // namespace

struct OfflineAdsMediation::State {
    bool ready = false;
    double revenue = 0.0;
    std::vector<OfflineAdsManager*> managers;
};

namespace {

class OfflineAdsManager final : public IAdsManager {
public:
    explicit OfflineAdsManager(std::shared_ptr<OfflineAdsMediation::State> state) : mState(std::move(state)) {
        mState->managers.push_back(this);
    }
    ~OfflineAdsManager() override { std::erase(mState->managers, this); }

    bool IsInterstitialReady() const override { return mState->ready; }

    void ShowInterstitial() override {
        if (!mState->ready) {
            if (mEvents.FailedToShow) mEvents.FailedToShow("No interstitial is ready.");
            return;
        }
        // Cleared before the handlers run, so a handler that calls SetInterstitialReady(true)
        // counts as a new load and its advert is not wiped afterwards.
        mState->ready = false;
        if (mEvents.Opening) mEvents.Opening(AdMetadata{mState->revenue});
        if (mEvents.Closed) mEvents.Closed();
    }

    void Subscribe(InterstitialEvents events) override { mEvents = std::move(events); }

    void RaiseLoaded() {
        if (mEvents.Loaded) mEvents.Loaded();
    }

private:
    std::shared_ptr<OfflineAdsMediation::State> mState;
    InterstitialEvents mEvents;
};

} // namespace

OfflineAdsMediation::OfflineAdsMediation() : mState(std::make_shared<State>()) {}

std::unique_ptr<IAdsManager>
OfflineAdsMediation::BuildManager(std::function<void(const MediationInitResult&)> initializationListener) {
    auto manager = std::make_unique<OfflineAdsManager>(mState);
    if (initializationListener) initializationListener(MediationInitResult{true, "offline", "offline", {}});
    return manager;
}

void OfflineAdsMediation::SetInterstitialReady(bool ready) {
    // Only the step from not ready to ready raises Loaded; setting true twice raises it once.
    const bool loaded = ready && !mState->ready;
    mState->ready = ready;
    if (!loaded) return;
    // A copy, since a Loaded handler may build a manager, which adds to the shared list during the
    // loop.
    const std::vector<OfflineAdsManager*> managers = mState->managers;
    for (OfflineAdsManager* manager : managers) manager->RaiseLoaded();
}

void OfflineAdsMediation::SetRevenue(double revenue) {
    mState->revenue = revenue;
}

} // namespace Host
