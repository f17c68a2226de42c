#pragma once

#include "host/core/Fwd.h"
#include "host/core/Ref.h"

#include <string>

namespace Host {
class Animation;
class AnimationClip;
class AnimationState;
} // namespace Host

namespace Assets::Scripts::Effects {

// One clip of one animation component, with the component's playing state of it looked up once by name, so
// views set its speed and time without searching the component again.
class AnimationClipCache {
public:
    AnimationClipCache() = default;
    // A clip the animation does not hold (or no animation) gives a cache without a state, which is logged:
    // its settings then change nothing.
    AnimationClipCache(Host::Animation* animation, const Host::AnimationClip* clip);

    const Host::AnimationClip* Clip() const { return mClip; }
    // The clip's name, by which the animation plays it; empty without a clip.
    const std::string& Name() const { return mName; }
    // None without one, or once the animation is gone.
    Host::AnimationState* State() const;

    // Plays the whole clip in time seconds.
    void SetSpeedScaleUseDesiredTime(float time);
    // 1 the clip's own pace, -1 backwards.
    void SetSpeedScale(float scale);
    // The state's length in seconds; the clip's without a state, 0 without a clip.
    float Length() const;
    // The state's present speed; 0 without a state.
    float NormalizeSpeed() const;
    // 0 at the start, 1 at the end; 0 without a state.
    float NormalizedTime() const;
    void SetNormalizedTime(float normalizedTime);
    // Plays the clip from its start; false without a state.
    bool Play();

private:
    Host::Ref<Host::Animation> mAnimation;
    const Host::AnimationClip* mClip = nullptr;
    std::string mName;
    Host::AnimationState* mState = nullptr;
    float mInitialNormalizeSpeed = 1.0f;
};

} // namespace Assets::Scripts::Effects
