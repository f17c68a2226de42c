#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Transform.h"
#include "host/core/Vector2.h"

#include <cstdint>

namespace Assets::Scripts::Effects {

// A steady turn about one axis of the object's own frame or of the world's, in degrees per second of the
// scaled clock, or of the application's clamped real time with IgnorePause. Objects placed a cell apart start
// a quarter turn apart, so rows of blades do not turn in step.
class RotateEffect : public Host::SceneComponent {
public:
    static constexpr std::int32_t AxisX = 1;
    static constexpr std::int32_t AxisY = 2;
    static constexpr std::int32_t AxisZ = 4;

    float speed = 0.0f;
    Host::Space space = Host::Space::Self;
    std::int32_t RotationAxis = AxisY;
    bool IgnorePause = false;

    // Where it stood when created, the turn it started with, and how far and how long it turned since.
    const Host::Vector2& StartAt() const { return mStartAt; }
    float StartAngle() const { return mStartAngle; }
    float Turned() const { return mTurned; }
    float TurnTime() const { return mTurnTime; }

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;

private:
    Host::Vector2 mStartAt;
    float mStartAngle = 0.0f;
    float mTurned = 0.0f;
    float mTurnTime = 0.0f;
};

} // namespace Assets::Scripts::Effects
