/*
 * Keeps named parameters in one list per kind and moves a figure through the states of its
 * controller, playing each state's clip on the Animation of the same object. A parameter is
 * reached by name or by an id, which is its index in the list. Setting a bool or float only stores
 * it, a trigger is also logged, and an integer may change the state. Play, a matching integer and
 * Start all end in Enter; the first two call Leave before it.
 */
#include "host/animation/Animator.h"

#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/AnimatorController.h"
#include "host/animation/StateMachineBehaviour.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/time/Time.h"

namespace Host {

template <class V>
const Animator::Parameter<V>* Animator::Find(const std::vector<Parameter<V>>& list, std::string_view name) {
    for (const Parameter<V>& parameter : list)
        if (parameter.Name == name) return &parameter;
    return nullptr;
}

// Gives an index rather than a pointer, because adding an entry may move the list. Ids hold this
// index, so entries must never be removed or reordered. A new entry is unassigned, so Start can
// still give it a declared default.
template <class V> std::uint32_t Animator::Listed(std::vector<Parameter<V>>& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Name == name) return static_cast<std::uint32_t>(i);
    list.push_back({std::string(name), V{}, false});
    return static_cast<std::uint32_t>(list.size() - 1);
}

// Parameters set again keep their entry, so a machine steered every frame allocates nothing.
template <class V>
Animator::Parameter<V>& Animator::Put(std::vector<Parameter<V>>& list, std::string_view name, V value) {
    Parameter<V>& parameter = list[Listed(list, name)];
    parameter.Value = value;
    parameter.Assigned = true;
    return parameter;
}

template <class V, class Kind>
Animator::Parameter<V>* Animator::Put(std::vector<Parameter<V>>& list, AnimatorParameterId<Kind> id,
                                      V value) {
    // An empty id holds the largest 32-bit number, so the range check turns it away too. Only the
    // range is checked, so the id has to come from this Animator.
    if (id.Index >= list.size()) return nullptr;
    Parameter<V>& parameter = list[id.Index];
    parameter.Value = value;
    parameter.Assigned = true;
    return &parameter;
}

// Listed is not yet assigned: after BoolId("run") alone this is false, after SetBool("run", false)
// it is true.
template <class V> bool Animator::Assigned(const std::vector<Parameter<V>>& list, std::string_view name) {
    const Parameter<V>* found = Find(list, name);
    return found != nullptr && found->Assigned;
}

AnimatorBoolId Animator::BoolId(std::string_view name) {
    return {Listed(mBools, name)};
}

AnimatorFloatId Animator::FloatId(std::string_view name) {
    return {Listed(mFloats, name)};
}

AnimatorIntegerId Animator::IntegerId(std::string_view name) {
    return {Listed(mIntegers, name)};
}

AnimatorTriggerId Animator::TriggerId(std::string_view name) {
    return {Listed(mTriggers, name)};
}

void Animator::SetBool(std::string_view name, bool value) {
    Put(mBools, name, value);
}

void Animator::SetBool(AnimatorBoolId id, bool value) {
    Put(mBools, id, value);
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter<bool>* found = Find(mBools, name);
    return found != nullptr && found->Value;
}

void Animator::SetFloat(std::string_view name, float value) {
    Put(mFloats, name, value);
}

void Animator::SetFloat(AnimatorFloatId id, float value) {
    Put(mFloats, id, value);
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter<float>* found = Find(mFloats, name);
    return found != nullptr ? found->Value : 0.0f;
}

void Animator::SetInteger(std::string_view name, std::int32_t value) {
    EnterOnInteger(Put(mIntegers, name, value));
}

void Animator::SetInteger(AnimatorIntegerId id, std::int32_t value) {
    if (const Parameter<std::int32_t>* parameter = Put(mIntegers, id, value)) EnterOnInteger(*parameter);
}

// Runs on each integer set, even to the value it already has. If a state waits for "mode" at 2 and
// Play has since moved elsewhere, setting "mode" to 2 again goes back to it. Of several states
// waiting for the same value, the first in the list wins.
void Animator::EnterOnInteger(const Parameter<std::int32_t>& parameter) {
    if (runtimeAnimatorController == nullptr) return;
    for (const AnimatorControllerState& state : runtimeAnimatorController->stateList())
        if (!state.whenInteger.empty() && state.whenInteger == parameter.Name &&
            state.whenEquals == parameter.Value) {
            // Ends the search instead of skipping the state, so a later state with the same
            // condition is not taken.
            if (&state == mState) return;
            Leave();
            Enter(state);
            // The behaviours just told may set new parameters and so move the list that parameter
            // refers into; it must not be read after them.
            return;
        }
}

std::int32_t Animator::GetInteger(std::string_view name) const {
    const Parameter<std::int32_t>* found = Find(mIntegers, name);
    return found != nullptr ? found->Value : 0;
}

void Animator::SetTrigger(std::string_view name) {
    Put(mTriggers, name, true);
    LogTrigger(name);
}

void Animator::SetTrigger(AnimatorTriggerId id) {
    if (const Parameter<bool>* parameter = Put(mTriggers, id, true)) LogTrigger(parameter->Name);
}

void Animator::LogTrigger(std::string_view name) {
    // Dropping the oldest before adding keeps the log within the room reserved by the constructor:
    // the 65th trigger pushes out the first.
    if (mTriggerLog.size() == TriggerLogSize) mTriggerLog.erase(mTriggerLog.begin());
    mTriggerLog.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    Put(mTriggers, name, false);
}

void Animator::ResetTrigger(AnimatorTriggerId id) {
    Put(mTriggers, id, false);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter<bool>* found = Find(mTriggers, name);
    return found != nullptr && found->Value;
}

const AnimationClip* Animator::ClipFor(const AnimationClip* clip) const {
    return runtimeAnimatorController != nullptr ? runtimeAnimatorController->ClipFor(clip) : clip;
}

bool Animator::Play(std::string_view stateName) {
    const AnimatorControllerState* state =
        runtimeAnimatorController != nullptr ? runtimeAnimatorController->FindState(stateName) : nullptr;
    if (state == nullptr) return false;
    Leave();
    Enter(*state);
    return true;
}

std::string_view Animator::currentState() const {
    const AnimatorControllerState* state = LiveState();
    return state != nullptr ? std::string_view(state->name) : std::string_view();
}

// The motion is stopped while mState is still set, because PlayMotion reads it. Behaviours are
// told after it is cleared, so currentState() is empty inside OnStateExit; left keeps the state
// for that loop. When the controller is gone, the pointer is dropped without being followed.
void Animator::Leave() {
    const AnimatorControllerState* left = LiveState();
    if (left == nullptr) {
        mState = nullptr;
        return;
    }
    PlayMotion(false);
    mState = nullptr;
    for (StateMachineBehaviour* behaviour : left->behaviours)
        if (behaviour != nullptr) behaviour->OnStateExit(*this);
}

// The state is recorded first, so PlayMotion finds it and behaviours see its name in
// currentState(). They are told even while the Animator is off; the motion then waits for
// OnEnable.
void Animator::Enter(const AnimatorControllerState& state) {
    mState = &state;
    mStateSource = runtimeAnimatorController;
    if (isActiveAndEnabled()) PlayMotion(true);
    for (StateMachineBehaviour* behaviour : state.behaviours)
        if (behaviour != nullptr) behaviour->OnStateEnter(*this);
}

// Only the clip the state put on is stopped: another clip the Animation plays was started by someone else.
void Animator::PlayMotion(bool play) {
    const AnimatorControllerState* state = LiveState();
    if (state == nullptr || state->motion == nullptr) return;
    Animation* animation = sceneObject().GetComponent<Animation>();
    const AnimationClip* clip = ClipFor(state->motion);
    if (animation == nullptr || clip == nullptr) return;
    if (play)
        animation->Play(clip->name());
    else if (animation->IsPlaying(clip->name()))
        animation->Stop();
}

void Animator::OnEnable() {
    PlayMotion(true);
}

void Animator::OnDisable() {
    PlayMotion(false);
}

// Defaults come before the first state, so its behaviours can read them as they are told of the
// entry.
void Animator::Start() {
    if (runtimeAnimatorController == nullptr) return;
    using Type = AnimatorControllerParameterType;
    // A value set before the start is kept over the declared default.
    for (const AnimatorControllerParameter& declared : runtimeAnimatorController->parameterList()) {
        // Put is used instead of SetInteger and SetTrigger, so a default neither picks a state nor
        // logs a trigger. It also marks the entry assigned, so of two declarations with the same
        // name and type the first counts.
        if (declared.type == Type::Float && !Assigned(mFloats, declared.name))
            Put(mFloats, declared.name, declared.defaultFloat);
        else if (declared.type == Type::Int && !Assigned(mIntegers, declared.name))
            Put(mIntegers, declared.name, declared.defaultInt);
        else if (declared.type == Type::Bool && !Assigned(mBools, declared.name))
            Put(mBools, declared.name, declared.defaultBool);
        else if (declared.type == Type::Trigger && !Assigned(mTriggers, declared.name))
            Put(mTriggers, declared.name, false);
    }
    if (LiveState() != nullptr) return;
    const auto& states = runtimeAnimatorController->stateList();
    if (!states.empty()) Enter(states.front());
}

void Animator::Update(float deltaTime) {
    // Half a second at speed 2 adds one second.
    mPlaybackTime += deltaTime * speed;
}

void Animator::Update() {
    const Time& time = Engine::Current().time();
    Update(updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
}

void Animator::Declare(ClassTable& table) {
    table.Class<Animator>("Animator")
        .Field("runtimeAnimatorController", &Animator::runtimeAnimatorController)
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode);
}

} // namespace Host
