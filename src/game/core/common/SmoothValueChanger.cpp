/*
 * Moves a float toward its target in linear steps, one per update, and raises an event after each
 * change.
 */
#include "game/core/common/SmoothValueChanger.h"

#include "game/core/ApplicationController.h"
#include "host/core/Engine.h"
#include "host/time/Time.h"

#include <cmath>

namespace Assets::Scripts::Core {

SmoothValueChanger::SmoothValueChanger(float value, float speed, TimeSource source)
    : mDesiredValue(value), mValue(value), mSpeed(speed), mSource(source) {}

void SmoothValueChanger::ForceSet(float value) {
    mDesiredValue = value;
    mValue = value;
    OnChanged.Raise();
}

bool SmoothValueChanger::ManagedUpdate() {
    return ManagedUpdate(mSource == TimeSource::UnscaledDeltaTime
                             ? ApplicationController::ClampedUnscaledDeltaTime()
                             : Host::Engine::Current().time().deltaTime());
}

bool SmoothValueChanger::ManagedUpdate(float deltaTime) {
    const float difference = mDesiredValue - mValue;
    // Written as a negated comparison so that a NaN difference also counts as no move.
    if (!(std::fabs(difference) > Tolerance)) return false;
    const float step = mSpeed * deltaTime;
    // Snapping to the target prevents overshoot. At speed 2 and 0.1 s the step is 0.2, so 0.5
    // moves to 0.7 toward 1, while 0.9 lands exactly on 1.
    mValue = step >= std::fabs(difference) ? mDesiredValue : mValue + std::copysign(step, difference);
    OnChanged.Raise();
    return true;
}

} // namespace Assets::Scripts::Core
