/*
 * Shows interstitial adverts through the mediation's manager and passes each of its callbacks on
 * to Analytics. InitializeAsync waits for the user progress and the online services, then builds
 * the manager and subscribes; until then IsReadyToShow is false and Show ends at once. Show raises
 * mShowing and yields frame by frame until the closed or failed-to-show callback lowers it, or the
 * time limit passes.
 */
#include "game/core/services/InterstitialAdsWrapper.h"

#include "game/core/ApplicationController.h"
#include "game/core/services/OnlineServicesWrapper.h"
#include "game/core/storage/UserProgressInfo.h"
#include "host/platform/Logger.h"
#include "host/services/IAdsMediation.h"
#include "host/services/OnlineServices.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/timers/SmallTimer.h"

namespace Assets::Scripts::Core::Services {
namespace {

constexpr Analytics::TypeOfMediation Mediation = Analytics::TypeOfMediation::Standard;

} // namespace

InterstitialAdsWrapper::InterstitialAdsWrapper(Storage::UserProgressInfo& userProgressInfo,
                                               OnlineServicesWrapper& onlineServicesWrapper)
    : mUserProgressInfo(userProgressInfo), mOnlineServicesWrapper(onlineServicesWrapper) {}

InterstitialAdsWrapper::~InterstitialAdsWrapper() = default;

Host::Task<void> InterstitialAdsWrapper::InitializeAsync() {
    Nodus::Timers::SmallTimer timer;
    // Polled: the stores' and the online services' own starts are the one awaiters of those tasks.
    while (!mUserProgressInfo.GetInitializeTask().IsCompleted() ||
           !mOnlineServicesWrapper.GetInitializeTask().IsCompleted())
        co_await Host::Task<>::Yield();
    // Must come before SubscribeAll, which uses the manager without checking it.
    mManager = GetAdManager();
    SubscribeAll();
    Host::Log("<color=#99ff99>Time initialize InterstitialAdsWrapper: " +
              Nodus::Conversion::ToString(static_cast<float>(timer.Update()), 2) + ".</color>");
}

// The start's result is only logged: a failed start does not take the manager away, so callers
// rely on IsReadyToShow.
std::unique_ptr<Host::IAdsManager> InterstitialAdsWrapper::GetAdManager() {
    return Host::OnlineServices::AdsMediation().BuildManager([](const Host::MediationInitResult& result) {
        if (result.Success) {
            Host::Log("Ads mediation adapter " + result.AdapterVersion + ", service " +
                      result.ServiceVersion + ".");
            Host::Log("Ads mediation started.");
        } else {
            Host::LogError("Ads mediation failed to start: " + result.Error);
        }
    });
}

bool InterstitialAdsWrapper::IsReadyToShow() const {
    return mManager && mManager->IsInterstitialReady();
}

Host::Task<void> InterstitialAdsWrapper::Show() {
    if (!mManager) co_return;
    // Raised before the request, because an answer may come during the call itself; raised
    // afterwards it would overwrite that answer, and the loop would run to the limit.
    mShowing = true;
    mManager->ShowInterstitial();
    // A mediation that never answers must not hold the player: past the limit the advert counts as failed.
    float waited = 0.0f;
    // The flag is tested before the limit, so an answer that arrives in the last frame still
    // counts.
    while (mShowing) {
        if (waited >= ShowTimeout) {
            const std::string error =
                "The interstitial advert gave no answer within " + Nodus::Conversion::ToString(ShowTimeout) + " s.";
            Host::LogWarning(error);
            // Uses the same path as a real failure: it sends the event and lowers mShowing.
            OnInterstitialAdFailedToShow(error);
            break;
        }
        co_await Host::Task<>::Yield();
        // Added after the yield, so each frame waited counts once and the first pass starts from
        // 0.
        waited += ApplicationController::ClampedUnscaledDeltaTime();
    }
}

// The callbacks capture this, so the wrapper must stay alive and at its address while the manager
// can call them.
void InterstitialAdsWrapper::SubscribeAll() {
    Host::InterstitialEvents events;
    events.Loaded = [this] { OnInterstitialAdLoadedAsync(); };
    events.FailedToLoad = [this](const std::string& error) { OnInterstitialAdFailedToLoad(error); };
    events.Opening = [this](const Host::AdMetadata& metadata) { OnInterstitialAdOpening(metadata); };
    events.FailedToShow = [this](const std::string& error) { OnInterstitialAdFailedToShow(error); };
    events.Clicked = [this] { OnInterstitialAdClicked(); };
    events.Closed = [this] { OnInterstitialAdClosed(); };
    mManager->Subscribe(std::move(events));
}

void InterstitialAdsWrapper::OnInterstitialAdLoadedAsync() {
    mOnlineServicesWrapper.Analytics().InterstitialLoaded(Mediation);
}

// Leaves mShowing alone, since a failed load does not answer a running Show.
void InterstitialAdsWrapper::OnInterstitialAdFailedToLoad(const std::string&) {
    mOnlineServicesWrapper.Analytics().InterstitialFailedToLoad(Mediation);
}

void InterstitialAdsWrapper::OnInterstitialAdOpening(const Host::AdMetadata& metadata) {
    mOnlineServicesWrapper.Analytics().InterstitialOpening(Mediation);
    // The revenue arrives with the opening's metadata, so it is reported here even if the closing
    // never comes.
    mOnlineServicesWrapper.Analytics().InterstitialRevenue(Mediation, metadata.Revenue);
}

void InterstitialAdsWrapper::OnInterstitialAdFailedToShow(const std::string&) {
    mOnlineServicesWrapper.Analytics().InterstitialFailedToShow(Mediation);
    // Ends the wait in Show; the event is sent first.
    mShowing = false;
}

// A click does not end the wait; Show still needs the closing.
void InterstitialAdsWrapper::OnInterstitialAdClicked() {
    mOnlineServicesWrapper.Analytics().InterstitialClicked(Mediation);
}

void InterstitialAdsWrapper::OnInterstitialAdClosed() {
    mOnlineServicesWrapper.Analytics().InterstitialClosed(Mediation);
    mShowing = false;
}

} // namespace Assets::Scripts::Core::Services
