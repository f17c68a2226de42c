/*
 * Decides for one candidate body at a time whether it blocks standing up, with the cheap identity
 * and layer tests before the casts. The filter keeps no result between calls.
 */
#include "game/levelobjects/models/heromisc/FreeSpaceAboveHeadFilter.h"

#include "game/levelobjects/models/common/IExternalLabels.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/IObstacle.h"
#include "nodus/base/Object.h"
#include "nodus/physics/PxBody.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

using Nodus::Physics::PxLayer;

bool FreeSpaceAboveHeadFilter::Compare(const Nodus::Physics::PxBody* body) const {
    if (body == mBody || !Nodus::Physics::HasAny(body->Layer(), mLayers)) return false;
    // A body that carries both layers is judged by the compensator rules, because this returns
    // early just for those without that layer.
    if (!Nodus::Physics::HasAny(body->Layer(), PxLayer::Compensator)) return true;
    if (dynamic_cast<const Common::IObstacle*>(body->Object) != nullptr) return true;
    const auto* external = dynamic_cast<const Common::IExternalLabels*>(body->Object);
    // Without a filter body there is no label to look for, so only the obstacle test above can
    // make a compensator block.
    const auto* labelled = mBody != nullptr ? dynamic_cast<const Common::ILabel*>(mBody->Object) : nullptr;
    if (external == nullptr || labelled == nullptr) return false;
    const std::vector<std::string>& labels = external->GetExternalLabels();
    return std::find(labels.begin(), labels.end(), labelled->GetLabel()) != labels.end();
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
