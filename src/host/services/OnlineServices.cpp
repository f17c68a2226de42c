#include "host/services/OnlineServices.h"

#include "host/services/OfflineAdsMediation.h"
#include "host/services/OfflineGameServices.h"
#include "host/services/OfflineServicePlatform.h"
#include "host/services/OfflineStorePages.h"

#include <memory>

namespace Host {
namespace {

struct State {
    std::unique_ptr<OfflineServicePlatform> offlinePlatform = std::make_unique<OfflineServicePlatform>();
    std::unique_ptr<OfflineGameServices> offlineGames = std::make_unique<OfflineGameServices>();
    std::unique_ptr<OfflineAdsMediation> offlineAds = std::make_unique<OfflineAdsMediation>();
    std::unique_ptr<OfflineStorePages> offlineStore = std::make_unique<OfflineStorePages>();
    IServicePlatform* platform = nullptr;
    IGameServices* gameServices = nullptr;
    IAdsMediation* adsMediation = nullptr;
    IStorePages* storePages = nullptr;
};

State& Static() {
    thread_local State state;
    return state;
}

} // namespace

IServicePlatform& OnlineServices::Platform() {
    State& state = Static();
    return state.platform ? *state.platform : *state.offlinePlatform;
}

IGameServices& OnlineServices::GameServices() {
    State& state = Static();
    return state.gameServices ? *state.gameServices : *state.offlineGames;
}

IAdsMediation& OnlineServices::AdsMediation() {
    State& state = Static();
    return state.adsMediation ? *state.adsMediation : *state.offlineAds;
}

IStorePages& OnlineServices::StorePages() {
    State& state = Static();
    return state.storePages ? *state.storePages : *state.offlineStore;
}

void OnlineServices::SetPlatform(IServicePlatform* platform) {
    Static().platform = platform;
}

void OnlineServices::SetGameServices(IGameServices* gameServices) {
    Static().gameServices = gameServices;
}

void OnlineServices::SetAdsMediation(IAdsMediation* adsMediation) {
    Static().adsMediation = adsMediation;
}

void OnlineServices::SetStorePages(IStorePages* storePages) {
    Static().storePages = storePages;
}

OfflineServicePlatform& OnlineServices::OfflinePlatform() {
    return *Static().offlinePlatform;
}

OfflineGameServices& OnlineServices::OfflineGames() {
    return *Static().offlineGames;
}

OfflineAdsMediation& OnlineServices::OfflineAds() {
    return *Static().offlineAds;
}

OfflineStorePages& OnlineServices::OfflineStore() {
    return *Static().offlineStore;
}

void OnlineServices::Reset() {
    Static() = State();
}

} // namespace Host
