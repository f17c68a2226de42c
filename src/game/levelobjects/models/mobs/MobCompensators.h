#pragma once

#include "game/levelobjects/models/static/lamps/ILamp.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxLayer.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// What stops the compensator body of a crawling mob: bodies with one of the layers, unless their owner is a
// lamp that other objects' physics leave alone.
template <Nodus::Physics::PxLayer Layers> class LayersCompensator : public Nodus::Physics::PxFilter {
public:
    bool Compare(const Nodus::Physics::PxBody* body) const override {
        if (dynamic_cast<const Static::IIgnoreLampPhysics*>(body->Object) != nullptr) return false;
        return Nodus::Physics::HasAny(body->Layer(), Layers);
    }
};

// Cargo, elevators and walls (896).
using BallLightingCompensator =
    LayersCompensator<Nodus::Physics::PxLayer::Cargo | Nodus::Physics::PxLayer::Elevators |
                      Nodus::Physics::PxLayer::Walls>;
// Triggers, characters, cargo, elevators and walls (962).
using MagnetCompensator =
    LayersCompensator<Nodus::Physics::PxLayer::Trigger | Nodus::Physics::PxLayer::Npc |
                      Nodus::Physics::PxLayer::Cargo | Nodus::Physics::PxLayer::Elevators |
                      Nodus::Physics::PxLayer::Walls>;

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
