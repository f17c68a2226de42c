#pragma once

namespace Host {

class IAdsMediation;
class IGameServices;
class IServicePlatform;
class IStorePages;
class OfflineAdsMediation;
class OfflineGameServices;
class OfflineServicePlatform;
class OfflineStorePages;

// Where the game finds its online services. Each starts as its offline stand-in, so the game runs without a
// network; a platform backend or a test puts its own in place. Main thread only.
class OnlineServices {
public:
    OnlineServices() = delete;

    static IServicePlatform& Platform();
    static IGameServices& GameServices();
    static IAdsMediation& AdsMediation();
    static IStorePages& StorePages();

    // Not owned, and used until replaced; null puts the offline stand-in back.
    static void SetPlatform(IServicePlatform* platform);
    static void SetGameServices(IGameServices* gameServices);
    static void SetAdsMediation(IAdsMediation* adsMediation);
    static void SetStorePages(IStorePages* storePages);

    // The stand-ins, whose answers a test sets and whose records it reads.
    static OfflineServicePlatform& OfflinePlatform();
    static OfflineGameServices& OfflineGames();
    static OfflineAdsMediation& OfflineAds();
    static OfflineStorePages& OfflineStore();

    // Fresh stand-ins in place of every service.
    static void Reset();
};

} // namespace Host
