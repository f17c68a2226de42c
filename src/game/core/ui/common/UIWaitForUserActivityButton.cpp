/*
 * Switches a click area between a locked idle state and an unlocked waiting state, each with its
 * own clip. ManagedAwake has to run first, as it sets up the clip caches that ChangeAvailableState
 * plays from.
 */
#include "game/core/ui/common/UIWaitForUserActivityButton.h"

#include "game/common/classes/ClassTable.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UIWaitForUserActivityButton::ManagedAwake() {
    mIdle = Effects::AnimationClipCache(Animation, Idle);
    mWait = Effects::AnimationClipCache(Animation, Wait);
    // Comes after both caches are filled, since it already plays the idle one.
    ChangeAvailableState(false);
}

void UIWaitForUserActivityButton::ChangeAvailableState(bool available) {
    ResetState();
    mAvailable = available;
    // Locked, a press neither starts nor clicks.
    LockInput(!available);
    // Without an animation the lock and the flag have still been changed.
    if (Animation == nullptr) return;
    Effects::AnimationClipCache& clip = available ? mWait : mIdle;
    // The name is the fallback for when the cache reports that it played nothing.
    if (!clip.Play()) Animation->Play(available ? WaitingClip : IdleClip);
}

void UIWaitForUserActivityButton::Active(bool active) {
    sceneObject().SetActive(active);
}

void UIWaitForUserActivityButton::Declare(ClassTable& table) {
    table.Class<UIWaitForUserActivityButton, UIClickArea>("UIWaitForUserActivityButton")
        .Field("Animation", &UIWaitForUserActivityButton::Animation)
        .Field("IdleClip", &UIWaitForUserActivityButton::IdleClip)
        .Field("WaitingClip", &UIWaitForUserActivityButton::WaitingClip)
        .Field("Idle", &UIWaitForUserActivityButton::Idle)
        .Field("Wait", &UIWaitForUserActivityButton::Wait);
}

} // namespace Assets::Scripts::Core::UI
