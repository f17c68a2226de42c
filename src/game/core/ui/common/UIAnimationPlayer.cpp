#include "game/core/ui/common/UIAnimationPlayer.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/effects/AnimationClipCache.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/content/ClassTableFields.h"

#include <algorithm>

namespace Assets::Scripts::Core::UI {

void UIAnimationPlayer::Play(const Host::AnimationClip* clip) {
    StopRoutine(mRoutine);
    mRoutine = StartRoutine(PlayClip(clip));
}

Host::Routine UIAnimationPlayer::PlayClip(const Host::AnimationClip* clip) {
    Effects::AnimationClipCache cache(Animation, clip);
    cache.Play();
    cache.SetSpeedScale(0.0f);
    if (clip == nullptr || clip->wrapMode != Host::WrapMode::Loop || !enabled()) co_return;
    const float length = cache.Length();
    float t = 0.0f;
    while (true) {
        // A clip without length has nothing between its ends: it shows its end.
        cache.SetNormalizedTime(length > 0.0f ? std::clamp(t / length, 0.0f, 1.0f) : 1.0f);
        t += ApplicationController::ClampedUnscaledDeltaTime();
        if (t >= length) {
            cache.SetNormalizedTime(1.0f);
            if (!enabled()) co_return;
            t = 0.0f;
        }
        co_await Host::NextFrame{};
    }
}

void UIAnimationPlayer::Declare(ClassTable& table) {
    table.Class<UIAnimationPlayer>("UIAnimationPlayer").Field("Animation", &UIAnimationPlayer::Animation);
}

} // namespace Assets::Scripts::Core::UI
