#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/strategies/StrategiesFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"
#include "nodus/base/Subscription.h"

namespace Assets::Scripts::Effects {

// Stretches a falling object along the vertical by its fall speed and squashes it on landing, upright on
// screen whatever the object's turn.
class StretchEffectWhenFalling : public Host::SceneComponent {
public:
    enum class State : int { None = 0, Falling = 1, Landing = 2 };

    Host::Transform* ScaleRoot = nullptr;
    // Per axis: x the squash on landing, y the rest scale, z the stretch at full fall speed.
    Host::Vector3 HorizontalScaleRange{1.1f, 1.0f, 0.9f};
    Host::Vector3 VerticalScaleRange{0.9f, 1.0f, 1.1f};
    // The length of a landing after a fall at full speed.
    float LandingPartTime = 0.25f;

    void ManualAwake(LevelObjects::Models::Strategies::LandingStandardStrategy& strategy);

    State CurrentState() const { return mState; }
    bool Awakened() const { return mStrategy != nullptr; }
    const Host::Vector3& ScaleValues() const { return mScaleValues; }

    static void Declare(ClassTable& table);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnStartFalling();
    void OnLanded();
    void Apply();

    LevelObjects::Models::Strategies::LandingStandardStrategy* mStrategy = nullptr;
    Nodus::Subscription mStartFalling;
    Nodus::Subscription mLanded;
    State mState = State::None;
    Host::Vector3 mScaleValues{1.0f, 1.0f, 1.0f};
    float mStrength = 0.0f;
    Host::Vector2 mSavedValues{1.0f, 1.0f};
    float mSavedStrength = 0.0f;
    float mTimer = 0.0f;
};

// Deforms an object by its change of speed, which fades by Damping per second.
class StretchEffectWhenMoving : public Host::SceneComponent {
public:
    float Scale = 0.1f;
    float Damping = 0.1f;
    Host::Transform* Root = nullptr;

    const Host::Vector3& Accumulated() const { return mAccumulated; }

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;

private:
    Host::Vector3 mPreviousPosition;
    Host::Vector3 mPreviousSpeed;
    Host::Vector3 mAccumulated;
};

} // namespace Assets::Scripts::Effects
