#pragma once

#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

class RuntimeAnimatorController;
struct AnimatorControllerState;

// A parameter of one Animator, found once by its name, so that a figure steered every frame sets it without
// a search. It holds for the Animator that gave it, for that Animator's life (its parameters are never
// dropped); an empty one sets nothing.
template <class Kind> struct AnimatorParameterId {
    static constexpr std::uint32_t None = ~std::uint32_t{0};
    std::uint32_t Index = None;
    bool operator==(const AnimatorParameterId&) const = default;
};
using AnimatorBoolId = AnimatorParameterId<struct AnimatorBoolKind>;
using AnimatorFloatId = AnimatorParameterId<struct AnimatorFloatKind>;
using AnimatorIntegerId = AnimatorParameterId<struct AnimatorIntegerKind>;
using AnimatorTriggerId = AnimatorParameterId<struct AnimatorTriggerKind>;

// The clock an Animator runs on: the scaled frame time, or the unscaled one, so it runs while play is paused.
enum class AnimatorUpdateMode : std::int32_t { Normal = 0, UnscaledTime = 1 };

// Drives a figure by a state machine of content, steered by named parameters. Headless, it keeps what it
// was told: the bool, float, int and trigger parameters, a log of the triggers set, the machine (or override
// set) it plays, and how long it has run; switched off, it stands still, so the pose freezes.
class Animator : public SceneComponent {
public:
    // The log holds its room from the start, so setting triggers in a running level allocates nothing.
    Animator() { mTriggerLog.reserve(TriggerLogSize); }

    // The machine played: an AnimatorController or an AnimatorOverrideController over one.
    RuntimeAnimatorController* runtimeAnimatorController = nullptr;
    // The rate the machine runs at.
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // A parameter never set reads false, 0 or not set; one the machine declares reads its default from the
    // start on.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, std::int32_t value);
    std::int32_t GetInteger(std::string_view name) const;
    // A trigger stays set until reset; each set is logged.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // The id of the parameter of that kind and name. Finding one sets nothing: it reads as before, and a
    // default the machine declares still comes at the start.
    AnimatorBoolId BoolId(std::string_view name);
    AnimatorFloatId FloatId(std::string_view name);
    AnimatorIntegerId IntegerId(std::string_view name);
    AnimatorTriggerId TriggerId(std::string_view name);
    // As the calls by name, on the parameter of the id.
    void SetBool(AnimatorBoolId id, bool value);
    void SetFloat(AnimatorFloatId id, float value);
    void SetInteger(AnimatorIntegerId id, std::int32_t value);
    void SetTrigger(AnimatorTriggerId id);
    void ResetTrigger(AnimatorTriggerId id);

    // The triggers set, oldest first; the last TriggerLogSize of them.
    static constexpr std::size_t TriggerLogSize = 64;
    const std::vector<std::string>& triggerLog() const { return mTriggerLog; }
    void ClearTriggerLog() { mTriggerLog.clear(); }

    // Seconds the machine has run: the frame times of its clock times speed, while enabled, and the advances.
    float playbackTime() const { return mPlaybackTime; }
    // Moves the machine on by the seconds at once, times speed, as a frame of that length would.
    void Update(float deltaTime);
    // What plays where the machine names the clip: the override set's clip, else the clip itself.
    const AnimationClip* ClipFor(const AnimationClip* clip) const;

    // Goes to the machine's state of that name (again, when it stands there): the behaviours of the state
    // left are told first, then those of the state entered. False, changing nothing, for a state the machine
    // has not. A machine with states enters its first one as the Animator starts, unless one was entered.
    // Setting an integer goes to the first state entered by that value, unless the machine stands there.
    // A state's motion plays on this object's Animation while the machine stands in it and the Animator is
    // on; leaving the state, or switching the Animator off, stops it.
    bool Play(std::string_view stateName);
    // The name of the state the machine stands in; empty before it entered one.
    std::string_view currentState() const;

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Leave();
    void Enter(const AnimatorControllerState& state);
    void PlayMotion(bool play);

    // Listed by an id before it was set, a parameter is not yet assigned: the start gives it its default.
    template <class V> struct Parameter {
        std::string Name;
        V Value{};
        bool Assigned = false;
    };
    template <class V>
    static const Parameter<V>* Find(const std::vector<Parameter<V>>& list, std::string_view name);
    template <class V> static std::uint32_t Listed(std::vector<Parameter<V>>& list, std::string_view name);
    template <class V>
    static Parameter<V>& Put(std::vector<Parameter<V>>& list, std::string_view name, V value);
    template <class V, class Kind>
    static Parameter<V>* Put(std::vector<Parameter<V>>& list, AnimatorParameterId<Kind> id, V value);
    template <class V> static bool Assigned(const std::vector<Parameter<V>>& list, std::string_view name);
    void EnterOnInteger(const Parameter<std::int32_t>& parameter);
    void LogTrigger(std::string_view name);

    std::vector<Parameter<bool>> mBools;
    std::vector<Parameter<float>> mFloats;
    std::vector<Parameter<std::int32_t>> mIntegers;
    std::vector<Parameter<bool>> mTriggers;
    std::vector<std::string> mTriggerLog;
    float mPlaybackTime = 0.0f;
    // The state entered, read only while the controller holding it lives: a scene torn down after its
    // assets must not reach into them.
    const AnimatorControllerState* LiveState() const { return mStateSource ? mState : nullptr; }
    const AnimatorControllerState* mState = nullptr;
    Ref<RuntimeAnimatorController> mStateSource;
};

} // namespace Host
