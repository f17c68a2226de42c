/*
 * Fades the screen by moving a darkness value towards a target and copying it into the alpha of
 * the overlay image. SmoothChange records start, end and duration and switches the per-frame
 * update on; Update then interpolates between the two until the end value is reached. ForceChange
 * sets the value directly and stops a running fade. A new speed affects only fades started later,
 * since a running one keeps the duration it was given.
 */
#include "game/core/ui/UIDarknessEffect.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/ui/Image.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Assets::Scripts::Core::UI {

void UIDarknessEffect::SetChangingSpeed(float value) {
    if (!(value > 0.0f)) throw Nodus::ArgumentException("Changing speed must be greater then 0.");
    mChangingSpeed = value;
}

// With darkness at 0.25, a target of 1 and 1.5 seconds, the result is 0.75 / 1.5 = 0.5 units per
// second.
float UIDarknessEffect::CalculateSpeed(float desiredValue, float desiredTime) const {
    if (!(desiredTime > 0.0f)) return std::numeric_limits<float>::infinity();
    return std::fabs(desiredValue - mDarknessValue) / desiredTime;
}

float UIDarknessEffect::CalculateDarknessSpeed(float desiredTime) const {
    return CalculateSpeed(DarkValue, desiredTime);
}

float UIDarknessEffect::CalculateDarknessRestTime() const {
    return (DarkValue - mDarknessValue) / mChangingSpeed;
}

float UIDarknessEffect::CalculateBackToLightRestTime() const {
    return std::fabs(LightValue - mDarknessValue) / mChangingSpeed;
}

void UIDarknessEffect::PlungeIntoDarkness(bool smooth) {
    if (smooth)
        SmoothChange(DarkValue);
    else
        ForceChange(DarkValue);
}

void UIDarknessEffect::BackToTheLight(bool smooth) {
    if (!smooth) {
        ForceChange(LightValue);
        return;
    }
    mFrameDelayEnable = true;
    mFramesCounter = 0;
    SmoothChange(LightValue);
}

void UIDarknessEffect::SmoothChange(float value) {
    if (value == mEndDarknessValue) return;
    mSmoothTimer = 0.0f;
    mStartDarknessValue = mDarknessValue;
    mEndDarknessValue = value;
    // From 1 down to 0 at speed 0.5 this gives 2 seconds.
    mSmoothChangingTime = std::fabs(value - mDarknessValue) / mChangingSpeed;
    if (mSmoothChangingTime > 0.0f) {
        sceneObject().SetActive(true);
        mUpdating = true;
    } else if (value != mDarknessValue) {
        // An unbounded speed: the fade has no time to take.
        ForceChange(value);
        return;
    }
    SetDarknessValueToImage();
}

void UIDarknessEffect::ForceChange(float darknessValue) {
    mEndDarknessValue = darknessValue;
    mDarknessValue = darknessValue;
    mUpdating = false;
    sceneObject().SetActive(darknessValue > 0.0f);
    SetDarknessValueToImage();
}

void UIDarknessEffect::Update() {
    if (!mUpdating) return;
    if (mFrameDelayEnable) {
        // Two updates are used up: the second clears the flag but still returns, so the third is
        // the first to move the darkness.
        if (++mFramesCounter >= mFramesCountInFrameDelay) mFrameDelayEnable = false;
        return;
    }
    mSmoothTimer += ApplicationController::ClampedUnscaledDeltaTime();
    const float t = mSmoothTimer / mSmoothChangingTime;
    // A fade turned back before it moved has a duration of 0; the division then gives infinity or
    // NaN, neither of them below 1, so it ends in the other branch at once.
    if (t < 1.0f) {
        mDarknessValue = mStartDarknessValue + std::clamp(t, 0.0f, 1.0f) * (mEndDarknessValue - mStartDarknessValue);
    } else {
        mUpdating = false;
        mDarknessValue = mEndDarknessValue;
        if (mEndDarknessValue <= 0.0f) sceneObject().SetActive(false);
    }
    SetDarknessValueToImage();
}

void UIDarknessEffect::SetDarknessValueToImage() {
    if (OverAllScreenImage == nullptr) return;
    Host::Color color = OverAllScreenImage->color;
    color.a = mDarknessValue;
    OverAllScreenImage->color = color;
}

void UIDarknessEffect::Declare(ClassTable& table) {
    table.Class<UIDarknessEffect>("UIDarknessEffect").Field("OverAllScreenImage", &UIDarknessEffect::OverAllScreenImage);
}

} // namespace Assets::Scripts::Core::UI
