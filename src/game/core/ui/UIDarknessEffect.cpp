#include "game/core/ui/UIDarknessEffect.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::Core::UI {

void UIDarknessEffect::SetChangingSpeed(float value) {
    if (!(value > 0.0f)) throw Nodus::ArgumentException("Changing speed must be greater then 0.");
    mChangingSpeed = value;
}

float UIDarknessEffect::CalculateDarknessSpeed(float desiredTime) const {
    return std::fabs(1.0f - mDarkness) / desiredTime;
}

float UIDarknessEffect::CalculateDarknessRestTime() const {
    return (1.0f - mDarkness) / mChangingSpeed;
}

float UIDarknessEffect::CalculateBackToLightRestTime() const {
    return mDarkness / mChangingSpeed;
}

void UIDarknessEffect::PlungeIntoDarkness(bool smooth) {
    SetOverlay(true);
    mFramesToWait = 0;
    if (smooth) {
        mTarget = 1.0f;
        mFading = true;
        return;
    }
    mFading = false;
    mDarkness = 1.0f;
}

void UIDarknessEffect::BackToTheLight(bool smooth) {
    if (smooth) {
        mTarget = 0.0f;
        mFramesToWait = 2;
        mFading = true;
        return;
    }
    mFading = false;
    mFramesToWait = 0;
    mDarkness = 0.0f;
    SetOverlay(false);
}

void UIDarknessEffect::Update() {
    if (!mFading) return;
    if (mFramesToWait > 0) {
        --mFramesToWait;
        return;
    }
    const float step = mChangingSpeed * ApplicationController::ClampedUnscaledDeltaTime();
    mDarkness =
        mTarget > mDarkness ? std::min(mTarget, mDarkness + step) : std::max(mTarget, mDarkness - step);
    if (mDarkness != mTarget) return;
    mFading = false;
    if (mDarkness == 0.0f) SetOverlay(false);
}

void UIDarknessEffect::SetOverlay(bool visible) {
    if (Overlay != nullptr) Overlay->SetActive(visible);
}

void UIDarknessEffect::Declare(ClassTable& table) {
    table.Class<UIDarknessEffect>("UIDarknessEffect").Field("Overlay", &UIDarknessEffect::Overlay);
}

} // namespace Assets::Scripts::Core::UI
