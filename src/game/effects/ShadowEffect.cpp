/*
 * Casts a ray down from the owner and lays the shadow root on the first hit that belongs to
 * another model, with size and opacity taken from the distance. The filter sorts bodies by layer,
 * ManualUpdate sorts the hits by their object, and Place moves the root only when PlacedAlready
 * finds a change. ManualUpdate is the way in and does nothing without an owner, its world and that
 * world's physics scene.
 */
#include "game/effects/ShadowEffect.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/materials/ColorSetter.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/Model.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Color.h"
#include "host/core/Transform.h"
#include "nodus/base/InterfaceCast.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace Assets::Scripts::Effects {

using Nodus::Physics::PxLayer;

bool ShadowEffectFilter::Compare(const Nodus::Physics::PxBody* body) const {
    // Tested first, so a body on both the Compensator and the Cargo layer is still turned away.
    if (Nodus::Physics::HasAny(body->Layer(), PxLayer::Compensator)) return false;
    return Nodus::Physics::HasAny(body->Layer(), PxLayer::Cargo | PxLayer::Elevators | PxLayer::Walls);
}

void ShadowEffect::ManualUpdate() {
    if (Owner == nullptr || Owner->World() == nullptr || Owner->World()->PxScene() == nullptr) return;
    const Nodus::Vector2f from = Owner->Position();
    const auto& hits = Owner->World()->PxScene()->RayCast(from, from + Nodus::Vector2f(0.0f, -MaxDistance),
                                                          &mFilter);
    // The loop ends at the first hit it accepts, so the order RayCast gives decides which ground
    // gets the shadow.
    for (const Nodus::Physics::PxRayCastInfo* hit : hits) {
        const auto* model = Nodus::InterfaceCast<const LevelObjects::Models::Common::Model>(hit->Body->Object);
        // The ray starts at the owner's own position, so the owner may be among the hits.
        if (model == nullptr || model == Owner) continue;
        // With a MaxDistance of 2, a hit at 0.5 gives 1.5, clamped to 1; a hit at 1.4 gives 0.6.
        // The shadow shrinks only over the last unit of the reach.
        const float size = std::clamp(MaxDistance - hit->Distance, 0.0f, 1.0f);
        if (ShadowRoot != nullptr) {
            Place({hit->Point.X, hit->Point.Y + Bias, 0.0f});
            ShadowRoot->SetLocalScale({size, size, size});
        }
        if (ColorSetter != nullptr) ColorSetter->SetValue(Host::Color(1.0f, 1.0f, 1.0f, size));
        return;
    }
    // Only the opacity goes to 0; the root keeps its place and scale.
    if (ColorSetter != nullptr) ColorSetter->SetValue(Host::Color(1.0f, 1.0f, 1.0f, 0.0f));
}

namespace ShadowEffectPlacement {
// Bit for bit: a zero of the other sign or a NaN is a change.
template <class T> bool Same(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
} // namespace ShadowEffectPlacement

// Reads ShadowRoot unchecked, so the caller must have made sure it is set, as ManualUpdate does.
bool ShadowEffect::PlacedAlready(const Host::Vector3& world) const {
    using ShadowEffectPlacement::Same;
    if (!mPlaced || !Same(world, mPlacedAt) || !Same(ShadowRoot->localPosition(), mPlacedLocal)) return false;
    std::size_t depth = 0;
    for (const Host::Transform* parent = ShadowRoot->parent(); parent != nullptr; parent = parent->parent()) {
        // The chain is now longer than the recorded one. This also keeps the index inside the
        // array.
        if (depth == mPlacedDepth) return false;
        const ParentPlacement& kept = mPlacedUnder[depth++];
        if (kept.Parent != parent || !Same(kept.Position, parent->localPosition()) ||
            !Same(kept.Rotation, parent->localRotation()) || !Same(kept.Scale, parent->localScale()))
            return false;
    }
    // A chain that matched but ended early has lost parents, and that counts as a change.
    return depth == mPlacedDepth;
}

void ShadowEffect::Place(const Host::Vector3& world) {
    if (PlacedAlready(world)) return;
    ShadowRoot->SetPosition(world);
    // Cleared before the record is overwritten, so that leaving early at a ninth parent cannot
    // pass off a half-written record as valid.
    mPlaced = false;
    std::size_t depth = 0;
    for (const Host::Transform* parent = ShadowRoot->parent(); parent != nullptr; parent = parent->parent()) {
        // Too deep a chain to keep: placed afresh each time.
        if (depth == KeptParents) return;
        mPlacedUnder[depth++] = {parent, parent->localPosition(), parent->localRotation(),
                                 parent->localScale()};
    }
    mPlaced = true;
    mPlacedDepth = depth;
    mPlacedAt = world;
    // Read back after the move, so a later difference shows that something else has moved the
    // root.
    mPlacedLocal = ShadowRoot->localPosition();
}

void ShadowEffect::Declare(ClassTable& table) {
    table.Class<ShadowEffect>("ShadowEffect")
        .Field("ShadowRoot", &ShadowEffect::ShadowRoot)
        .Field("ColorSetter", &ShadowEffect::ColorSetter)
        .Field("MaxDistance", &ShadowEffect::MaxDistance)
        .Field("Bias", &ShadowEffect::Bias)
        .Field("Owner", &ShadowEffect::Owner);
}

} // namespace Assets::Scripts::Effects
