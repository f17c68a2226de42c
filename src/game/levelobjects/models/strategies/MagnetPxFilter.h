#pragma once

#include "nodus/physics/PxFilter.h"

namespace Assets::Scripts::LevelObjects::Models::Strategies {

// Metal surfaces a magnet can cling to: characters, elevators and walls whose owner is metal.
class MagnetPxFilter : public Nodus::Physics::PxFilter {
public:
    bool Compare(const Nodus::Physics::PxBody* body) const override;
};

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
