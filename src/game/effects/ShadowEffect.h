#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/physics/PxFilter.h"

namespace Assets::Scripts::Effects {

class ColorSetter;

// The bodies that can carry a shadow: cargo, lifts and walls, never a compensator.
class ShadowEffectFilter final : public Nodus::Physics::PxFilter {
public:
    bool Compare(const Nodus::Physics::PxBody* body) const override;
};

// A blob under its owner on the first ground below, shrinking and fading with the height.
class ShadowEffect : public Host::SceneComponent {
public:
    // Editor-set.
    Host::Transform* ShadowRoot = nullptr;
    Effects::ColorSetter* ColorSetter = nullptr;
    float MaxDistance = 2.0f;
    // How high above the ground the shadow lies.
    float Bias = 0.033f;
    LevelObjects::Models::Common::PhysicalModel* Owner = nullptr;

    // One ray straight down; with no ground in reach the shadow fades out where it last was.
    void ManualUpdate();

    static void Declare(ClassTable& table);

private:
    ShadowEffectFilter mFilter;
};

} // namespace Assets::Scripts::Effects
