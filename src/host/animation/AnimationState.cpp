/*
 * Stores the position in seconds and derives fractions from the clip's current length: 0.5 of a 2
 * s clip is 1 s.
 */
#include "host/animation/AnimationState.h"

#include "host/animation/AnimationClip.h"

namespace Host {

const std::string& AnimationState::name() const {
    return mClip->name();
}

float AnimationState::length() const {
    return mClip->length;
}

float AnimationState::normalizedTime() const {
    return mClip->length > 0.0f ? time / mClip->length : 1.0f;
}

void AnimationState::SetNormalizedTime(float normalizedTime) {
    time = normalizedTime * mClip->length;
}

} // namespace Host
