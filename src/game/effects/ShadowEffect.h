#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/Fwd.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"
#include "nodus/physics/PxFilter.h"

#include <array>
#include <cstddef>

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
    // A parent's own placement, which a world point's local position under it is made of.
    struct ParentPlacement {
        const Host::Transform* Parent = nullptr;
        Host::Vector3 Position;
        Host::Quaternion Rotation;
        Host::Vector3 Scale;
    };
    static constexpr std::size_t KeptParents = 8;

    // Puts the root at the world point. The local position that comes of it depends on the point and the
    // parents' own placements alone: while none of them changed and the root kept what it was given, it
    // is left as it is.
    void Place(const Host::Vector3& world);
    bool PlacedAlready(const Host::Vector3& world) const;

    ShadowEffectFilter mFilter;
    // The last placement: the point, the local position it gave, the parents then (nearest first).
    bool mPlaced = false;
    Host::Vector3 mPlacedAt;
    Host::Vector3 mPlacedLocal;
    std::array<ParentPlacement, KeptParents> mPlacedUnder{};
    std::size_t mPlacedDepth = 0;
};

} // namespace Assets::Scripts::Effects
