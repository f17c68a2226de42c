#pragma once

#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxLayer.h"

namespace Assets::Scripts::LevelObjects::Models::Strategies {

// The filter of the bottom probe: bodies with one of the layers, of which a compensator counts only when it
// is an obstacle or lets the probing body's owner through by its label.
class StandardFilter : public Nodus::Physics::PxFilter {
public:
    bool Compare(const Nodus::Physics::PxBody* body) const override;

    Nodus::Physics::PxFilter* Set(const Nodus::Physics::PxBody* body, Nodus::Physics::PxLayer layers) {
        mBody = body;
        mLayers = layers;
        return this;
    }

    // The shared instance, set just before each cast that takes it.
    static StandardFilter& LayersFilter1();

private:
    Nodus::Physics::PxLayer mLayers = Nodus::Physics::PxLayer::None;
    const Nodus::Physics::PxBody* mBody = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
