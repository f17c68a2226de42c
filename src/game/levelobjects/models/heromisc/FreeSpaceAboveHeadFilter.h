#pragma once

#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// What keeps a crouching body down: any other body or compensator over the space its standing box would
// take. A compensator blocks only when its owner is an obstacle or names the label of the filter body's
// owner among its external labels; without such a label no compensator blocks.
class FreeSpaceAboveHeadFilter : public Nodus::Physics::PxFilter {
public:
    explicit FreeSpaceAboveHeadFilter(const Nodus::Physics::PxBody* body) : mBody(body) {}

    bool Compare(const Nodus::Physics::PxBody* body) const override;

    const Nodus::Physics::PxBody* Body() const { return mBody; }

private:
    const Nodus::Physics::PxLayer mLayers =
        Nodus::Physics::PxLayer::Body | Nodus::Physics::PxLayer::Compensator;
    const Nodus::Physics::PxBody* mBody;
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
