#include "host/animation/AnimatorController.h"

#include "host/animation/AnimationClip.h"
#include "host/content/ClassTableFields.h"

#include <algorithm>

namespace Host {

void RuntimeAnimatorController::Declare(ClassTable& table) {
    table.Class<RuntimeAnimatorController>("RuntimeAnimatorController");
}

const AnimationClip* AnimatorOverrideController::ClipFor(const AnimationClip* clip) const {
    if (const AnimationClip* own = Get(clip)) return own;
    return runtimeAnimatorController != nullptr ? runtimeAnimatorController->ClipFor(clip) : clip;
}

AnimationClip* AnimatorOverrideController::Get(const AnimationClip* placeholder) const {
    for (const auto& [from, to] : mOverrides)
        if (from == placeholder) return to;
    return nullptr;
}

void AnimatorOverrideController::Set(AnimationClip* placeholder, AnimationClip* clip) {
    const auto found = std::find_if(mOverrides.begin(), mOverrides.end(),
                                    [placeholder](const auto& entry) { return entry.first == placeholder; });
    if (clip == nullptr) {
        if (found != mOverrides.end()) mOverrides.erase(found);
    } else if (found != mOverrides.end()) {
        found->second = clip;
    } else {
        mOverrides.emplace_back(placeholder, clip);
    }
}

void AnimatorOverrideController::Declare(ClassTable& table) {
    table.Class<AnimatorOverrideController, RuntimeAnimatorController>("AnimatorOverrideController")
        .Field("runtimeAnimatorController", &AnimatorOverrideController::runtimeAnimatorController);
}

} // namespace Host
