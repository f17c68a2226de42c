/*
 * Looks up a clip's playing state once and then sets or reads it directly. The constructor finds
 * the state by name; the speed and time methods reach it through State, which checks that the
 * animation is still there. Where there is no state, setters do nothing and getters give a
 * fallback.
 */
#include "game/effects/AnimationClipCache.h"

#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/AnimationState.h"
#include "host/core/SceneObject.h"
#include "host/platform/Logger.h"

#include <fmt/format.h>

namespace Assets::Scripts::Effects {

AnimationClipCache::AnimationClipCache(Host::Animation* animation, const Host::AnimationClip* clip)
    : mAnimation(animation), mClip(clip) {
    // No clip gives an empty cache without an error in the log.
    if (clip == nullptr) return;
    mName = clip->name();
    mState = animation != nullptr ? animation->GetState(mName) : nullptr;
    // Found by name: a clip of the same name that is another asset is not this one.
    if (mState != nullptr && &mState->clip() != clip) mState = nullptr;
    if (mState == nullptr) {
        Host::LogError(animation != nullptr
                           ? fmt::format("The animation of '{}' does not hold the clip '{}'.",
                                         animation->sceneObject().name(), mName)
                           : fmt::format("The clip '{}' has no animation to play it.", mName));
        return;
    }
    // The pace found at construction, kept because the setters below overwrite the state's own.
    mInitialNormalizeSpeed = mState->speed;
}

// mState is a bare pointer, so the reference to the animation decides whether it may still be
// used.
Host::AnimationState* AnimationClipCache::State() const {
    return mAnimation.get() != nullptr ? mState : nullptr;
}

// With an initial pace of 1, a 2 s clip wanted in 0.5 s gets speed 4; with -1 it gets -4. The time
// divides, so it must not be zero.
void AnimationClipCache::SetSpeedScaleUseDesiredTime(float time) {
    if (Host::AnimationState* state = State()) state->speed = mInitialNormalizeSpeed * state->length() / time;
}

// Replaces the speed outright, without the initial pace.
void AnimationClipCache::SetSpeedScale(float scale) {
    if (Host::AnimationState* state = State()) state->speed = scale;
}

float AnimationClipCache::Length() const {
    if (const Host::AnimationState* state = State()) return state->length();
    return mClip != nullptr ? mClip->length : 0.0f;
}

float AnimationClipCache::NormalizeSpeed() const {
    const Host::AnimationState* state = State();
    return state != nullptr ? state->speed : 0.0f;
}

float AnimationClipCache::NormalizedTime() const {
    const Host::AnimationState* state = State();
    return state != nullptr ? state->normalizedTime() : 0.0f;
}

void AnimationClipCache::SetNormalizedTime(float normalizedTime) {
    if (Host::AnimationState* state = State()) state->SetNormalizedTime(normalizedTime);
}

bool AnimationClipCache::Play() {
    Host::Animation* animation = mAnimation.get();
    return animation != nullptr && mState != nullptr && animation->Play(mName);
}

} // namespace Assets::Scripts::Effects
