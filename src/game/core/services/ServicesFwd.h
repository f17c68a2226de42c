#pragma once

// Forward declarations of the online services module, so headers include little.
namespace Assets::Scripts::Core::Services {

class AppleProvider;
class FacebookProvider;
class GooglePlayProvider;
class InterstitialAdsWrapper;
class OnlineServicesWrapper;

} // namespace Assets::Scripts::Core::Services
