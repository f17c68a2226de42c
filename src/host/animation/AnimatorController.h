#pragma once

#include "host/content/Asset.h"
#include "host/core/Fwd.h"

#include <utility>
#include <vector>

namespace Host {

// A state machine of content for an Animator. Headless, it has no states of its own; what counts is which
// clip stands for which.
class RuntimeAnimatorController : public Asset {
public:
    // The clip that plays where the machine names this one.
    virtual const AnimationClip* ClipFor(const AnimationClip* clip) const { return clip; }

    static void Declare(ClassTable& table);

protected:
    RuntimeAnimatorController() = default;
};

// A set of clip overrides over another machine: an animator given one set instead of another plays the same
// machine with other clips (a figure with a tool in its hands or without).
class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    // The machine overridden; none leaves every clip as it is.
    RuntimeAnimatorController* runtimeAnimatorController = nullptr;

    // The override of the clip, else what the machine overridden plays for it.
    const AnimationClip* ClipFor(const AnimationClip* clip) const override;
    // The override of one placeholder, or none; a clip of none removes it.
    AnimationClip* Get(const AnimationClip* placeholder) const;
    void Set(AnimationClip* placeholder, AnimationClip* clip);

    static void Declare(ClassTable& table);

private:
    std::vector<std::pair<AnimationClip*, AnimationClip*>> mOverrides;
};

} // namespace Host
