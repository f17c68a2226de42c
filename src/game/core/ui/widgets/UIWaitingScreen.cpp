/*
 * Fades a background between hidden and shown by moving a visibility fraction and mapping it to
 * alpha. SetActive only sets the direction and duration; Update does the moving until the end is
 * reached. A fade reversed midway continues from the current fraction, so it takes only a matching
 * part of changeTime.
 */
#include "game/core/ui/widgets/UIWaitingScreen.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/time/Time.h"
#include "host/ui/Image.h"

#include <algorithm>

namespace Assets::Scripts::Core::UI {

void UIWaitingScreen::ApplyVisibility() {
    if (Background == nullptr) return;
    // With the limits 0 and 0.5, a visibility of 0.5 gives an alpha of 0.25.
    Background->color.a = mInactiveValue + std::clamp(mVisibilityValue, 0.0f, 1.0f) * (mActiveValue - mInactiveValue);
}

void UIWaitingScreen::SetActive(bool active, float changeTime) {
    mActiveState = active;
    mChangeTime = changeTime;
    // A finished fade-out leaves the object switched off, so it must come back on before a fade-in
    // can be seen.
    if (active && Background != nullptr) Background->sceneObject().SetActive(true);
    if (!mInitialized) {
        mInitialized = true;
        // The first call starts from the opposite end, so that even a first fade-out runs its
        // whole course.
        mVisibilityValue = active ? 0.0f : 1.0f;
        ApplyVisibility();
        if (Background != nullptr) Background->raycastTarget = true;
    }
    mCompleted = false;
}

void UIWaitingScreen::Update() {
    if (mCompleted) return;
    const float dt = Host::Engine::Current().time().unscaledDeltaTime();
    const float sign = mActiveState ? 1.0f : -1.0f;
    // A fade with no time to take is over at once.
    mVisibilityValue = mChangeTime > 0.0f ? mVisibilityValue + sign * dt / mChangeTime : sign;
    // Pins the value to the exact end, which also turns the -1 of an instant fade-out into 0.
    if (mActiveState && mVisibilityValue >= 1.0f) {
        mVisibilityValue = 1.0f;
        mCompleted = true;
    } else if (!mActiveState && mVisibilityValue <= 0.0f) {
        mVisibilityValue = 0.0f;
        mCompleted = true;
    }
    ApplyVisibility();
    if (mCompleted && !mActiveState && Background != nullptr) Background->sceneObject().SetActive(false);
}

void UIWaitingScreen::Declare(ClassTable& table) {
    table.Class<UIWaitingScreen>("UIWaitingScreen").Field("Background", &UIWaitingScreen::Background);
}

} // namespace Assets::Scripts::Core::UI
