/*
 * Turns an object at a steady rate, starting from an angle taken from its position. Awake applies
 * that start angle once, and Update then adds speed times the frame's delta and keeps running
 * totals of angle and time.
 */
#include "game/effects/RotateEffect.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "game/common/shared/FPSDisplayMinAlloc.h"
#include "host/core/Engine.h"
#include "host/time/Time.h"

namespace Assets::Scripts::Effects {

void RotateEffect::Awake() {
    const Host::Vector3 at = transform().position();
    const Host::Vector3 axis = RotationAxis == AxisX   ? Host::Vector3::right()
                               : RotationAxis == AxisY ? Host::Vector3::up()
                                                       : Host::Vector3::forward();
    mStartAt = {at.x, at.y};
    // The sign is opposite to that of the speed: at (2, 1) a speed of zero or more starts at -270,
    // a negative one at 270.
    mStartAngle = (at.x + at.y) * (speed >= 0.0f ? -90.0f : 90.0f);
    transform().Rotate(axis, mStartAngle, space);
}

void RotateEffect::Update() {
    const float delta = IgnorePause ? Common::Shared::FPSDisplayMinAlloc::GetClampedUnscaledDeltaTime()
                                    : Host::Engine::Current().time().deltaTime();
    Host::Vector3 axis;
    switch (RotationAxis) {
    case AxisX:
        axis = Host::Vector3::right();
        break;
    case AxisY:
        axis = Host::Vector3::up();
        break;
    case AxisZ:
        axis = Host::Vector3::forward();
        break;
    default:
        // An unknown axis value leaves the angle and both totals untouched, although Awake treats
        // it as forward.
        return;
    }
    transform().Rotate(axis, delta * speed, space);
    mTurned += delta * speed;
    mTurnTime += delta;
}

void RotateEffect::Declare(ClassTable& table) {
    table.Class<RotateEffect>("RotateEffect")
        .Field("speed", &RotateEffect::speed)
        .Field("space", &RotateEffect::space)
        .Field("RotationAxis", &RotateEffect::RotationAxis)
        .Field("IgnorePause", &RotateEffect::IgnorePause);
}

} // namespace Assets::Scripts::Effects
