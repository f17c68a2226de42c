#pragma once

#include "game/effects/AnimationClipCache.h"
#include "host/core/Routine.h"

#include <functional>

namespace Host {
class AnimationCurve;
class Image;
class RectTransform;
} // namespace Host

namespace Assets::Scripts::Core::UI {

class UIAnimationPlayer;

// The results screen's animation pieces. Each runs as a frame-stepped routine of the screen on clamped
// unscaled frame time, so it goes on while the game is paused; each frame's work is also reachable by itself
// through Advance, with the frame time given.

// Plays a medal's default clip through once at the clip's own length.
class GetAchievementAnimationEffect {
public:
    explicit GetAchievementAnimationEffect(UIAnimationPlayer* target);

    Host::Routine Execute();
    void PlayToEndInstantly();
    // Plays the clip from its start.
    void Begin();
    // True once the clip reached its end; a clip without length ends at once.
    bool Advance(float frameTime);

private:
    UIAnimationPlayer* mTarget = nullptr;
    Effects::AnimationClipCache mMainCache;
    float mTime = 0.0f;
};

// An item icon popping in: from a larger, faded look to its own size and full opacity.
class UIGetUniqueItemEffect {
public:
    explicit UIGetUniqueItemEffect(Host::Image* target) : mTarget(target) {}

    float mStartScale = 1.5f;
    float mStartAlpha = 0.5f;
    float mEndScale = 1.0f;
    float mEndAlpha = 1.0f;
    float mDuration = 0.33f;

    Host::Routine Execute();
    // Shows the image's object.
    void Begin();
    // True once the duration has passed; the look of that frame is left as it is.
    bool Advance(float frameTime);

private:
    Host::Image* mTarget = nullptr;
    float mTime = 0.0f;
};

// A count-up in steps: the more there is to count, the more steps (up to maxBeepCount) and the longer it
// takes (up to maxEffectTime). The curve maps a step's place within the count to the percentage of the
// effect time at which it fires.
class CalculateEffect {
public:
    using StepHandler = std::function<void(int step, int count)>;

    static constexpr int minBeepCount = 0;
    static constexpr int maxBeepCount = 15;
    static constexpr float minEffectTime = 0.0f;
    static constexpr float maxEffectTime = 1.5f;

    CalculateEffect(float startValue, float stopValue, const Host::AnimationCurve& stepDependenceFunction,
                    StepHandler onStep);

    int StepCount() const { return mCount; }
    float EffectTime() const { return mEffectTime; }
    // When step i fires, in seconds from the start.
    float StepTime(int step) const;

    Host::Routine Execute();
    // Makes at most one step; true once the last was made. A curve without keys has no steps.
    bool Advance(float frameTime);

private:
    const Host::AnimationCurve& mCurve;
    StepHandler mOnStep;
    int mCount = 0;
    float mEffectTime = 0.0f;
    int mStep = 0;
    float mClock = 0.0f;
};

// A pulsing icon: a pulse sets it to the largest scale, from which it shrinks back to its own size.
class ScaleEffect {
public:
    explicit ScaleEffect(Host::RectTransform* target) : mTarget(target) {}

    float mMinScaleValue = 1.0f;
    float mMaxScaleValue = 1.2f;
    float mScaleSpeed = 1.0f;
    float mScaleValue = 0.0f;
    bool mAutoStop = false;

    // Without auto-stop it runs until its owner stops it.
    Host::Routine Run();
    void SetMaxScale() { mScaleValue = mMaxScaleValue; }
    void SetAutoStop(bool autoStop) { mAutoStop = autoStop; }
    // True when an auto-stopping effect has shrunk back.
    bool Advance(float frameTime);

private:
    Host::RectTransform* mTarget = nullptr;
};

} // namespace Assets::Scripts::Core::UI
