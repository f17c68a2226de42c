#pragma once

#include "host/content/Asset.h"
#include "host/core/Fwd.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Host {

class StateMachineBehaviour;

// A named state of a machine with the behaviours told as it is entered and left.
struct AnimatorControllerState {
    std::string name;
    std::vector<StateMachineBehaviour*> behaviours;
    // The clip the Animation of the Animator's object plays while the machine stands here; none leaves it.
    AnimationClip* motion = nullptr;
    // Entered as the integer parameter of this name is set to whenEquals; an empty name waits for Play.
    std::string whenInteger = {};
    std::int32_t whenEquals = 0;
};

enum class AnimatorControllerParameterType : std::int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// A parameter a machine declares: an Animator playing the machine starts with it at its default, so it
// reads that before anyone sets it.
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    std::int32_t defaultInt = 0;
    bool defaultBool = false;
};

// A state machine of content for an Animator: the clips its states play. Headless, it has no states of its
// own; what counts is which clip stands for which.
class RuntimeAnimatorController : public Asset {
public:
    // The clips of the machine's states, placeholders included, in content order.
    virtual const std::vector<AnimationClip*>& animationClips() const = 0;
    // The clip that plays where the machine names this one.
    virtual const AnimationClip* ClipFor(const AnimationClip* clip) const { return clip; }
    // The machine's states, its entry state first; a set over a machine has those of the machine.
    virtual const std::vector<AnimatorControllerState>& stateList() const;
    // The state of that name; none for none.
    const AnimatorControllerState* FindState(std::string_view name) const;
    // The parameters the machine declares; a set over a machine has those of the machine.
    virtual const std::vector<AnimatorControllerParameter>& parameterList() const;

    static void Declare(ClassTable& table);

protected:
    RuntimeAnimatorController() = default;
};

class AnimatorController final : public RuntimeAnimatorController {
public:
    std::vector<AnimationClip*> clips;
    std::vector<AnimatorControllerState> states;
    std::vector<AnimatorControllerParameter> parameters;

    const std::vector<AnimationClip*>& animationClips() const override { return clips; }
    const std::vector<AnimatorControllerState>& stateList() const override { return states; }
    const std::vector<AnimatorControllerParameter>& parameterList() const override { return parameters; }

    static void Declare(ClassTable& table);
};

// A set of clip overrides over another machine: (placeholder, clip) pairs, a clip of none keeping the
// placeholder. Content holds sets; code copies one at run time and changes the copy, leaving the original
// to every other holder.
class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    using Override = std::pair<AnimationClip*, AnimationClip*>;

    AnimatorOverrideController() = default;
    // A set over controller; over the same machine with the same overrides when controller is itself a set.
    explicit AnimatorOverrideController(RuntimeAnimatorController* controller);

    // The machine overridden; none leaves every clip as it is.
    RuntimeAnimatorController* runtimeAnimatorController = nullptr;

    // The clips of the machine overridden.
    const std::vector<AnimationClip*>& animationClips() const override;
    // The override of the clip, else what the machine overridden plays for it.
    const AnimationClip* ClipFor(const AnimationClip* clip) const override;
    const std::vector<AnimatorControllerState>& stateList() const override;
    const std::vector<AnimatorControllerParameter>& parameterList() const override;

    // Fills the list with one pair per clip of the machine: (clip, its override or none). A list reused for
    // this keeps its room, so a caller doing this each time allocates once.
    void GetOverrides(std::vector<Override>& list) const;
    // Sets the override of each pair's placeholder; a pair with a clip of none removes it. Placeholders the
    // machine does not play are kept too, and count once the machine plays them.
    void ApplyOverrides(const std::vector<Override>& list);
    // The override of one placeholder, or none.
    AnimationClip* Get(const AnimationClip* placeholder) const;
    void Set(AnimationClip* placeholder, AnimationClip* clip);

    static void Declare(ClassTable& table);

private:
    // The machine under the chain of sets; none for a chain that ends without one.
    const RuntimeAnimatorController* Machine() const;

    std::vector<Override> mOverrides;
};

} // namespace Host
