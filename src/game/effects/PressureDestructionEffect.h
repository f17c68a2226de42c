#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Axis2.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Object.h"

#include <cstdint>

namespace Assets::Scripts::Effects {

// The squash of a body crushed by pressure: once activated, each step takes 1/32 of the body's size along
// the axis, from the bottom up along Y and towards the middle along X, and the 32nd step destroys the body
// by hand. Its owner steps it.
class PressureDestructionEffect : public Host::SceneComponent, public Nodus::Object {
public:
    static constexpr std::int32_t Steps = 32;

    // A second activation while squashing is ignored; a model without a body has nothing to squash.
    void Activate(Nodus::Axis2 axis, LevelObjects::Models::Common::PhysicalModel& model);
    void ManagedFixedUpdate();

    bool Active() const { return mModel != nullptr; }
    // Steps made since the activation.
    std::int32_t Step() const { return mStep; }

    static void Declare(ClassTable& table);

private:
    LevelObjects::Models::Common::PhysicalModel* mModel = nullptr;
    Nodus::Axis2 mAxis = Nodus::Axis2::Y;
    Nodus::Bounds2f mBounds;
    std::int32_t mStep = 0;
};

// What the squash looks like on the figure. For now it only takes up its effect when the hero's view is
// enabled.
class PressureDestructionEffectView : public Host::SceneComponent {
public:
    PressureDestructionEffect* Model = nullptr;
    Host::Transform* ScaleRoot = nullptr;
    Host::SceneObject* ModelRoot = nullptr;
    Host::SceneObject* FragmentsFromExplosionEffect = nullptr;

    void ManualAwake() { mAwake = true; }
    bool Awakened() const { return mAwake; }

    static void Declare(ClassTable& table);

private:
    bool mAwake = false;
};

} // namespace Assets::Scripts::Effects
