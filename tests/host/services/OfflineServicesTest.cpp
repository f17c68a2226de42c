/*
 * Checks how configuration texts convert to bools and 64-bit integers, and how the offline remote
 * config, adverts and platform behave behind OnlineServices. The service tests reach those objects
 * through static functions, so their state outlives a test and the fixture resets it on both
 * sides. A test prepares the outcome with setters of the offline object, such as SetFetchFailure
 * or SetInterstitialReady, then calls the service as a client would and checks tasks, values or
 * recorded events. No frame is run here: the offline services have to answer inside the call.
 */
#include "support/HostFixture.h"
#include "host/services/ConfigValue.h"
#include "host/services/OfflineAdsMediation.h"
#include "host/services/OfflineServicePlatform.h"
#include "host/services/OnlineServices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(ConfigValue, ReadsTextsInTheAskedType) {
    struct BoolCase {
        const char* text;
        // Empty means the text has to be refused with invalid_argument.
        std::optional<bool> value;
    };
    for (const BoolCase& c : std::vector<BoolCase>{{"true", true},
                                                   {"FALSE", false},
                                                   {"1", true},
                                                   {"0", false},
                                                   {"yes", std::nullopt},
                                                   {"", std::nullopt}}) {
        if (c.value)
            EXPECT_EQ(Host::ConfigValue(c.text).BooleanValue(), *c.value) << c.text;
        else
            EXPECT_THROW(Host::ConfigValue(c.text).BooleanValue(), std::invalid_argument) << c.text;
    }
    // The lowest value needs care in a parser: its digits without the sign are already one past
    // INT64_MAX.
    EXPECT_EQ(Host::ConfigValue("-9223372036854775808").LongValue(), INT64_MIN);
    EXPECT_EQ(Host::ConfigValue("300").LongValue(), 300);
    // Well-formed but one past INT64_MAX, so the error is out_of_range and not invalid_argument.
    EXPECT_THROW(Host::ConfigValue("9223372036854775808").LongValue(), std::out_of_range);
    // The whole text has to be the number. std::stoll alone would skip the blank of " 12" and stop
    // quietly at the "s" of "12s".
    for (const char* text : {"", "12s", " 12", "1.5"})
        EXPECT_THROW(Host::ConfigValue(text).LongValue(), std::invalid_argument) << text;
}

class OfflineServices : public HostTests::HostTest {
protected:
    OfflineServices() { Host::OnlineServices::Reset(); }
    ~OfflineServices() override { Host::OnlineServices::Reset(); }
};

TEST_F(OfflineServices, RemoteValuesAreReadableOnlyOnceFetchedAndActivated) {
    Host::OfflineRemoteConfigService& remote = Host::OnlineServices::OfflinePlatform().RemoteConfig();
    remote.SetValue("Ads_TimeWithoutAds", "120");
    remote.SetValue("LI_Level01", "true");
    EXPECT_EQ(remote.Info().LastFetchStatus, Host::LastFetchStatus::Pending);

    // A fetch brings the values in but leaves them hidden: until ActivateAsync has run, the prefix
    // search below finds nothing.
    Host::Task<void> fetch = remote.FetchAsync();
    ASSERT_TRUE(fetch.IsCompletedSuccessfully());
    EXPECT_EQ(remote.Info().LastFetchStatus, Host::LastFetchStatus::Success);
    EXPECT_TRUE(remote.GetKeysByPrefix("Ads_").empty());

    Host::Task<bool> activate = remote.ActivateAsync();
    ASSERT_TRUE(activate.IsCompleted());
    EXPECT_TRUE(activate.Result());
    // LI_Level01 is active as well, so this also shows that the prefix filters.
    EXPECT_EQ(remote.GetKeysByPrefix("Ads_"), std::vector<std::string>{"Ads_TimeWithoutAds"});
    EXPECT_EQ(remote.GetValue("Ads_TimeWithoutAds").LongValue(), 120);
    // An unknown key gives an empty text instead of throwing.
    EXPECT_EQ(remote.GetValue("Unknown").StringValue(), "");

    // A refused fetch changes the fetch status and reason, but leaves what was activated earlier
    // readable.
    remote.SetFetchFailure(Host::FetchFailureReason::Throttled);
    Host::Task<void> refused = remote.FetchAsync();
    EXPECT_TRUE(refused.IsFaulted());
    EXPECT_EQ(remote.Info().LastFetchStatus, Host::LastFetchStatus::Failure);
    EXPECT_EQ(remote.Info().LastFetchFailureReason, Host::FetchFailureReason::Throttled);
    EXPECT_EQ(remote.GetValue("Ads_TimeWithoutAds").LongValue(), 120) << "the active values stay";

    // The Throttled failure has not been cleared, yet the fetch now ends as canceled. Cancellation
    // is reported as a faulted task whose Result throws FetchCanceledError.
    remote.SetFetchCanceled(true);
    Host::Task<void> canceled = remote.FetchAsync();
    ASSERT_TRUE(canceled.IsFaulted());
    EXPECT_THROW(canceled.Result(), Host::FetchCanceledError);
}

TEST_F(OfflineServices, AdvertsAreNeverReadyUntilATestLoadsOne) {
    // Declared before the manager, so it is destroyed after it: the callbacks hold it by
    // reference.
    std::vector<std::string> events;
    std::unique_ptr<Host::IAdsManager> manager =
        Host::OnlineServices::AdsMediation().BuildManager([&](const Host::MediationInitResult& result) {
            events.push_back(result.Success ? "started" : "failed");
        });
    Host::InterstitialEvents handlers;
    handlers.Loaded = [&] { events.push_back("loaded"); };
    handlers.Opening = [&](const Host::AdMetadata&) { events.push_back("opening"); };
    handlers.FailedToShow = [&](const std::string&) { events.push_back("failed to show"); };
    handlers.Closed = [&] { events.push_back("closed"); };
    manager->Subscribe(handlers);

    EXPECT_FALSE(manager->IsInterstitialReady());
    // With nothing loaded, showing reports through FailedToShow and does not throw.
    manager->ShowInterstitial();
    // Making an advert ready also raises Loaded, as a real load would.
    Host::OnlineServices::OfflineAds().SetInterstitialReady(true);
    EXPECT_TRUE(manager->IsInterstitialReady());
    manager->ShowInterstitial();

    EXPECT_FALSE(manager->IsInterstitialReady()) << "an advert shows once";
    // Comparing the whole list checks the order and that no event came twice: the first show gives
    // "failed to show", the second "opening" then "closed".
    EXPECT_EQ(events, (std::vector<std::string>{"started", "failed to show", "loaded", "opening", "closed"}));
}

TEST_F(OfflineServices, AServiceSetInPlaceIsUsedUntilCleared) {
    Host::OfflineServicePlatform other;
    Host::OnlineServices::SetPlatform(&other);
    EXPECT_EQ(&Host::OnlineServices::Platform(), &other);
    // This has to happen inside the body: other is destroyed at its end, before the fixture's
    // destructor runs, and the platform pointer would dangle until then.
    Host::OnlineServices::SetPlatform(nullptr);
    EXPECT_EQ(&Host::OnlineServices::Platform(), &Host::OnlineServices::OfflinePlatform());
}

} // namespace
