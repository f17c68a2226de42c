/*
 * Accepts a body only if it passes both a layer test and a test of its owner.
 */
#include "game/levelobjects/models/strategies/MagnetPxFilter.h"

#include "game/levelobjects/models/mobs/IMetal.h"
#include "nodus/base/InterfaceCast.h"
#include "nodus/base/Object.h"
#include "nodus/physics/PxBody.h"

namespace Assets::Scripts::LevelObjects::Models::Strategies {

using Nodus::Physics::PxLayer;

bool MagnetPxFilter::Compare(const Nodus::Physics::PxBody* body) const {
    // The layer is tested first, so the owner is cast only for bodies on these layers.
    return Nodus::Physics::HasAny(body->Layer(), PxLayer::Npc | PxLayer::Elevators | PxLayer::Walls) &&
           Nodus::InterfaceCast<const Mobs::IMetal>(body->Object) != nullptr;
}

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
