#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"
#include "nodus/base/Axis2.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Event.h"
#include "nodus/base/Object.h"

#include <cstdint>

namespace Nodus::Physics {
class PxBody;
}

namespace Assets::Scripts::Effects {

// The squeeze of a body crushed by pressure: over 32 fixed steps the box taken at the start shrinks along
// the axis to MinimumSize and the look widens across to MaximumSize; then the body goes and the blast
// follows. Its owner steps it.
class PressureDestructionEffect : public Host::SceneComponent, public Nodus::Object {
public:
    enum class State : std::int32_t { None = 0, Scale = 1, Explosion = 2, Complete = 3 };

    static constexpr float mScaleTime = 0.5f;
    static constexpr std::int32_t Steps = 32;

    float MaximumSize = 1.5f;
    float MinimumSize = 0.25f;

    Nodus::Event<> OnStateChanged;
    Nodus::Event<Host::Vector3> OnScaleChanged;

    // A model without a body has nothing to squeeze: nothing happens, logged once.
    void Activate(Nodus::Axis2 axis, LevelObjects::Models::Common::PhysicalModel& model);
    void ManagedFixedUpdate();

    Nodus::Axis2 Axis() const { return mAxis; }
    State CurrentState() const { return mState; }
    // Squeezing, or about to blow.
    bool Active() const { return mState == State::Scale || mState == State::Explosion; }
    float Status() const { return mStatus; }
    // Fixed steps made since the start.
    std::int32_t Step() const { return mStep; }
    const Host::Vector3& LastScale() const { return mLastScale; }

    static void Declare(ClassTable& table);

private:
    void SetState(State state);

    LevelObjects::Models::Common::PhysicalModel* mModel = nullptr;
    Nodus::Physics::PxBody* mBody = nullptr;
    Nodus::Bounds2f mBounds;
    Nodus::Axis2 mAxis = Nodus::Axis2::X;
    State mState = State::None;
    float mStatus = 0.0f;
    float mStepSize = 1.0f / static_cast<float>(Steps);
    std::int32_t mStep = 0;
    Host::Vector3 mLastScale = Host::Vector3::one();
    bool mToldNoBody = false;
};

// The squeeze on the figure: the scale root follows the scale, and at the blast the figure hides and the
// blast template is thrown, a quarter turn about the depth axis for a squeeze from the side.
class PressureDestructionEffectView : public Host::SceneComponent {
public:
    PressureDestructionEffect* Model = nullptr;
    Host::Transform* ScaleRoot = nullptr;
    Host::SceneObject* ModelRoot = nullptr;
    Host::SceneObject* FragmentsFromExplosionEffect = nullptr;

    // Follows the model from now on; nothing stops it.
    void ManualAwake();
    bool Awakened() const { return mAwake; }
    // The blast thrown, or none yet.
    Host::SceneObject* Blast() const { return mBlast; }

    static void Declare(ClassTable& table);

private:
    void Model_OnStateChanged();
    void Model_OnScaleChanged(const Host::Vector3& scale);

    bool mAwake = false;
    Host::SceneObject* mBlast = nullptr;
    Nodus::Subscription mStateChanged;
    Nodus::Subscription mScaleChanged;
};

} // namespace Assets::Scripts::Effects
