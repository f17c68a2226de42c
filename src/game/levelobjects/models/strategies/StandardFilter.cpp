/*
 * Decides whether a body counts for a physics query: it must share a layer with the filter, and
 * one on the compensator layer must also be an obstacle or list the prober's label. Set stores the
 * prober and the layers that Compare reads, so it comes before each use.
 */
#include "game/levelobjects/models/strategies/StandardFilter.h"

#include "game/levelobjects/models/common/IExternalLabels.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/IObstacle.h"
#include "nodus/base/InterfaceCast.h"
#include "nodus/base/Object.h"
#include "nodus/physics/PxBody.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Models::Strategies {

using Nodus::Physics::PxLayer;

bool StandardFilter::Compare(const Nodus::Physics::PxBody* body) const {
    if (!Nodus::Physics::HasAny(body->Layer(), mLayers)) return false;
    if (!Nodus::Physics::HasAny(body->Layer(), PxLayer::Compensator)) return true;
    if (Nodus::InterfaceCast<const Common::IObstacle>(body->Object) != nullptr) return true;
    const auto* label =
        mBody != nullptr ? Nodus::InterfaceCast<const Common::ILabel>(mBody->Object) : nullptr;
    const auto* external = Nodus::InterfaceCast<const Common::IExternalLabels>(body->Object);
    // A null prober, a prober without a label or a compensator without external labels gives no
    // match.
    if (label == nullptr || external == nullptr) return false;
    const std::vector<std::string>& labels = external->GetExternalLabels();
    return std::find(labels.begin(), labels.end(), label->GetLabel()) != labels.end();
}

// Callers on one thread share this object, so a second Set replaces the first one's body and
// layers.
StandardFilter& StandardFilter::LayersFilter1() {
    // Set anew before every use; one per thread, as each game's step runs on its own.
    thread_local StandardFilter filter;
    return filter;
}

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
