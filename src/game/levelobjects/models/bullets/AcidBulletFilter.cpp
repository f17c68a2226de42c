/*
 * Picks out trigger bodies that belong to an acid pool, for the falling drop's search of its
 * surroundings.
 */
#include "game/levelobjects/models/bullets/AcidBulletFilter.h"

#include "game/levelobjects/models/static/hazards/AcidModel.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxLayer.h"

namespace Assets::Scripts::LevelObjects::Models::Bullets {

bool AcidBulletFilter::Compare(const Nodus::Physics::PxBody* body) const {
    // The null test has to precede the layer read; a trigger with no owner fails, as casting null
    // gives null.
    return body != nullptr && Nodus::Physics::HasAny(body->Layer(), Nodus::Physics::PxLayer::Trigger) &&
           dynamic_cast<const Static::AcidModel*>(body->Object) != nullptr;
}

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
