/*
 * Supplies the timed pieces that the results screen plays one after another or side by side. In
 * each of them Advance does one frame's work and returns true at the end, while the routine around
 * it calls Advance and waits a frame between calls. As the loop tests first, a piece with nothing
 * to do finishes without waiting.
 */
#include "game/core/ui/game/UIGameSuccessEffects.h"

#include "game/core/ApplicationController.h"
#include "game/core/ui/common/UIAnimationPlayer.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationCurve.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::Core::UI {

GetAchievementAnimationEffect::GetAchievementAnimationEffect(UIAnimationPlayer* target)
    : mTarget(target),
      mMainCache(target != nullptr ? target->Animation : nullptr,
                 target != nullptr && target->Animation != nullptr ? target->Animation->clip : nullptr) {}

void GetAchievementAnimationEffect::Begin() {
    mMainCache.Play();
    mTime = 0.0f;
}

// The pose is set before the time is added, so the first frame shows the clip's start; the closing
// call sets exactly 1, whatever the frame times summed up to.
bool GetAchievementAnimationEffect::Advance(float frameTime) {
    const float length = mMainCache.Length();
    if (!(length > 0.0f) || mTime >= length) {
        mMainCache.SetNormalizedTime(1.0f);
        return true;
    }
    mMainCache.SetNormalizedTime(mTime / length);
    mTime += frameTime;
    return false;
}

Host::Routine GetAchievementAnimationEffect::Execute() {
    Begin();
    while (!Advance(ApplicationController::ClampedUnscaledDeltaTime())) co_await Host::NextFrame{};
}

void GetAchievementAnimationEffect::PlayToEndInstantly() {
    mMainCache.Play();
    mMainCache.SetNormalizedTime(1.0f);
}

void UIGetUniqueItemEffect::Begin() {
    mTime = 0.0f;
    if (mTarget != nullptr) mTarget->sceneObject().SetActive(true);
}

// The duration is tested before the division, so a zero duration ends at once. A null image still
// lets the time run, which keeps the caller's rhythm.
bool UIGetUniqueItemEffect::Advance(float frameTime) {
    if (mTime >= mDuration) return true;
    if (mTarget != nullptr) {
        const float f = mTime / mDuration;
        const float scale = mStartScale + f * (mEndScale - mStartScale);
        mTarget->transform().SetLocalScale({scale, scale, scale});
        mTarget->color.a = mStartAlpha + f * (mEndAlpha - mStartAlpha);
    }
    mTime += frameTime;
    return false;
}

Host::Routine UIGetUniqueItemEffect::Execute() {
    Begin();
    while (!Advance(ApplicationController::ClampedUnscaledDeltaTime())) co_await Host::NextFrame{};
}

// From 0 to 6 the share is 6 / 15 = 0.4, which gives 6 steps in 0.6 seconds; from 0 to 40 both
// limits apply, with 15 steps in 1.5 seconds. A span below 1 or negative gives no steps. The curve
// is kept by reference and must outlive the effect.
CalculateEffect::CalculateEffect(float startValue, float stopValue, const Host::AnimationCurve& stepDependenceFunction,
                                 StepHandler onStep)
    : mCurve(stepDependenceFunction), mOnStep(std::move(onStep)) {
    // Clamped while still a double, because converting an out-of-range value to int is undefined.
    const double span = std::floor(static_cast<double>(stopValue) - static_cast<double>(startValue));
    // Far past the largest count it is simply the largest count; NaN counts nothing.
    const int n = std::isnan(span) ? 0 : static_cast<int>(std::clamp(span, -1.0e6, 1.0e6));
    const float share = std::clamp(static_cast<float>(n - minBeepCount) / static_cast<float>(maxBeepCount - minBeepCount),
                                   0.0f, 1.0f);
    mEffectTime = minEffectTime + (maxEffectTime - minEffectTime) * share;
    mCount = mCurve.keys().empty() ? 0 : std::clamp(n, minBeepCount, maxBeepCount);
}

// Spreads the steps evenly from the first key to the last. With 6 steps in 0.6 seconds and a curve
// rising straight from 0 to 100, step 3 reads 60 and fires at 0.36. A single step uses the last
// key, which also avoids dividing by zero.
float CalculateEffect::StepTime(int step) const {
    const float t0 = mCurve.firstKeyTime();
    const float t1 = mCurve.lastKeyTime();
    const float mark = mCount > 1 ? mCurve.Evaluate(t0 + (t1 - t0) * static_cast<float>(step) / static_cast<float>(mCount - 1))
                                  : mCurve.Evaluate(t1);
    return mark / 100.0f * mEffectTime;
}

// After a long frame the overdue steps follow one per frame, so none is skipped.
bool CalculateEffect::Advance(float frameTime) {
    if (mStep >= mCount) return true;
    mClock += frameTime;
    if (mClock > StepTime(mStep)) {
        const int step = mStep++;
        if (mOnStep) mOnStep(step, mCount);
    }
    return mStep >= mCount;
}

Host::Routine CalculateEffect::Execute() {
    while (!Advance(ApplicationController::ClampedUnscaledDeltaTime())) co_await Host::NextFrame{};
}

// The scale is shown before it shrinks, so a fresh pulse is seen at full size for a frame. From
// 1.2 at speed 1 it takes 0.2 seconds to return to 1.
bool ScaleEffect::Advance(float frameTime) {
    if (mTarget != nullptr) mTarget->transform().SetLocalScale({mScaleValue, mScaleValue, mScaleValue});
    mScaleValue = std::clamp(mScaleValue - mScaleSpeed * frameTime, mMinScaleValue, mMaxScaleValue);
    return mAutoStop && mScaleValue <= mMinScaleValue;
}

Host::Routine ScaleEffect::Run() {
    while (!Advance(ApplicationController::ClampedUnscaledDeltaTime())) co_await Host::NextFrame{};
}

} // namespace Assets::Scripts::Core::UI
