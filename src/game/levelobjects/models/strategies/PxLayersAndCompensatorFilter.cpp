/*
 * Decides for one body at a time whether a probe counts it, taking compensators apart from all
 * other bodies before the layers are looked at.
 */
#include "game/levelobjects/models/strategies/PxLayersAndCompensatorFilter.h"

#include "game/levelobjects/models/common/IExternalLabels.h"
#include "game/levelobjects/models/common/IObstacle.h"
#include "nodus/base/InterfaceCast.h"
#include "nodus/base/Object.h"
#include "nodus/physics/PxBody.h"

#include <algorithm>
#include <utility>

namespace Assets::Scripts::LevelObjects::Models::Strategies {

using Nodus::Physics::PxLayer;

PxLayersAndCompensatorFilter::PxLayersAndCompensatorFilter(PxLayer layers, std::string label)
    : mLayers(layers), mLabel(std::move(label)) {}

bool PxLayersAndCompensatorFilter::IsBlank(std::string_view text) {
    // Empty text is blank too, since all_of holds for an empty range.
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    });
}

bool PxLayersAndCompensatorFilter::Compare(const Nodus::Physics::PxBody* body) const {
    // A body with the Compensator layer is not tested against mLayers, even if it carries one of
    // them as well.
    if (!Nodus::Physics::HasAny(body->Layer(), PxLayer::Compensator))
        return Nodus::Physics::HasAny(body->Layer(), mLayers);
    if (Nodus::InterfaceCast<const Common::IObstacle>(body->Object) != nullptr) return true;
    // Keeps a blank label from matching an equally blank entry in the list below.
    if (IsBlank(mLabel)) return false;
    const auto* external = Nodus::InterfaceCast<const Common::IExternalLabels>(body->Object);
    if (external == nullptr) return false;
    const std::vector<std::string>& labels = external->GetExternalLabels();
    // The match is exact, so case and surrounding spaces count.
    return std::find(labels.begin(), labels.end(), mLabel) != labels.end();
}

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
