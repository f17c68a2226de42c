#pragma once

#include "game/core/storage/StorageFwd.h"
#include "host/core/Fwd.h"
#include "host/tasks/Task.h"

#include <memory>
#include <string>

namespace Assets::Scripts::Core::Services {

class OnlineServicesWrapper;

// The game's contact with the ads mediation service: it builds the manager once the online services have
// started, says whether an interstitial is ready, shows one, and reports every mediation event to analytics.
// Made only on the Android platform.
class InterstitialAdsWrapper {
public:
    InterstitialAdsWrapper(Storage::UserProgressInfo& userProgressInfo,
                           OnlineServicesWrapper& onlineServicesWrapper);
    ~InterstitialAdsWrapper();

    InterstitialAdsWrapper(const InterstitialAdsWrapper&) = delete;
    InterstitialAdsWrapper& operator=(const InterstitialAdsWrapper&) = delete;

    // Seconds of clamped unscaled time a shown advert may take to close or fail.
    static constexpr float ShowTimeout = 120.0f;

    // Builds the manager once the progress store's read and the online services' inner start have ended; it
    // never ends while either has not begun.
    Host::Task<void> InitializeAsync();
    std::unique_ptr<Host::IAdsManager> GetAdManager();
    // False while there is no manager.
    bool IsReadyToShow() const;
    // Completes once the advert has closed or failed to show, or as failed once ShowTimeout has passed
    // without either; at once without a manager.
    Host::Task<void> Show();

private:
    void SubscribeAll();
    void OnInterstitialAdLoadedAsync();
    void OnInterstitialAdFailedToLoad(const std::string& error);
    void OnInterstitialAdOpening(const Host::AdMetadata& metadata);
    void OnInterstitialAdFailedToShow(const std::string& error);
    void OnInterstitialAdClicked();
    void OnInterstitialAdClosed();

    std::unique_ptr<Host::IAdsManager> mManager;
    bool mShowing = false;
    Storage::UserProgressInfo& mUserProgressInfo;
    OnlineServicesWrapper& mOnlineServicesWrapper;
};

} // namespace Assets::Scripts::Core::Services
