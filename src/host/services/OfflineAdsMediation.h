#pragma once

#include "host/services/IAdsMediation.h"

#include <memory>

namespace Host {

// Mediation without a network: its start succeeds, and its managers never have an advert ready until a test
// says one is loaded. A ready advert shown opens and closes at once; showing without one fails to show.
class OfflineAdsMediation final : public IAdsMediation {
public:
    OfflineAdsMediation();

    std::unique_ptr<IAdsManager>
    BuildManager(std::function<void(const MediationInitResult&)> initializationListener) override;

    // Every manager built by this mediation holds an advert (raising its loaded event) or holds none.
    void SetInterstitialReady(bool ready);
    void SetRevenue(double revenue);

    struct State;

private:
    std::shared_ptr<State> mState;
};

} // namespace Host
