/*
 * Converts the parts of controllers to and from JSON content and answers what an Animator asks of
 * them: states, parameters and the clip to play. Malformed content is refused with
 * std::invalid_argument. An override set has no states of its own; it walks down its chain of sets
 * to the machine beneath and hands out that machine's lists. Clips are resolved along the same
 * chain, starting at the set that was asked. Both walks have a depth limit.
 */
#include "host/animation/AnimatorController.h"

#include "host/animation/AnimationClip.h"
#include "host/animation/StateMachineBehaviour.h"
#include "host/content/ClassTableFields.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace Host {

// An override in content: [placeholder, clip], both clip references; the clip may be null.
template <> struct FieldTraits<AnimatorOverrideController::Override> {
    using Clip = FieldTraits<AnimationClip*>;
    static std::string TypeName() { return "clip override"; }
    static nlohmann::json ToJson(const AnimatorOverrideController::Override& o, References& r) {
        return nlohmann::json::array({Clip::ToJson(o.first, r), Clip::ToJson(o.second, r)});
    }
    // A null placeholder is refused, as Get and Set ignore null keys. A null clip is accepted and
    // acts as no override, since Get then returns null.
    static AnimatorOverrideController::Override FromJson(const nlohmann::json& j, References& r) {
        if (!j.is_array() || j.size() != 2) throw std::invalid_argument("expected [placeholder, clip]");
        AnimationClip* placeholder = Clip::FromJson(j[0], r);
        if (placeholder == nullptr) throw std::invalid_argument("an override needs its placeholder");
        return {placeholder, Clip::FromJson(j[1], r)};
    }
    static AnimatorOverrideController::Override Copy(const AnimatorOverrideController::Override& o,
                                                     References& r) {
        return {Clip::Copy(o.first, r), Clip::Copy(o.second, r)};
    }
};

// A state in content: {"name": text, "behaviours": [behaviour references], "motion": clip reference,
// "when": {"parameter": text, "equals": integer}}; all but the name may be left out.
template <> struct FieldTraits<AnimatorControllerState> {
    using Behaviours = FieldTraits<std::vector<StateMachineBehaviour*>>;
    using Clip = FieldTraits<AnimationClip*>;
    static std::string TypeName() { return "animator state"; }
    // Behaviours are written even when empty, motion and condition only when present. Without a
    // parameter name whenEquals has no effect, so it is left out too.
    static nlohmann::json ToJson(const AnimatorControllerState& state, References& r) {
        nlohmann::json j = {{"name", state.name}, {"behaviours", Behaviours::ToJson(state.behaviours, r)}};
        if (state.motion != nullptr) j["motion"] = Clip::ToJson(state.motion, r);
        if (!state.whenInteger.empty()) j["when"] = {{"parameter", state.whenInteger}, {"equals", state.whenEquals}};
        return j;
    }
    static AnimatorControllerState FromJson(const nlohmann::json& j, References& r) {
        // The order matters: a const nlohmann::json may only be indexed by a key it contains.
        if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
            throw std::invalid_argument("expected a state with a name");
        AnimatorControllerState state;
        state.name = j["name"].get<std::string>();
        if (const auto found = j.find("behaviours"); found != j.end())
            state.behaviours = Behaviours::FromJson(*found, r);
        if (const auto found = j.find("motion"); found != j.end()) state.motion = Clip::FromJson(*found, r);
        // An empty parameter name is refused because an empty whenInteger means no condition. With
        // "parameter" as "mode" and "equals" as 2, the state is entered when "mode" is set to 2.
        if (const auto found = j.find("when"); found != j.end()) {
            const nlohmann::json& when = *found;
            if (!when.is_object() || !when.contains("parameter") || !when["parameter"].is_string() ||
                when["parameter"].get_ref<const std::string&>().empty() || !when.contains("equals"))
                throw std::invalid_argument("expected \"when\": {\"parameter\": name, \"equals\": integer}");
            state.whenEquals = FieldTraits<std::int32_t>::FromJson(when["equals"], r);
            state.whenInteger = when["parameter"].get<std::string>();
        }
        return state;
    }
    static AnimatorControllerState Copy(const AnimatorControllerState& state, References& r) {
        // The values are matched by position, so their order must follow the fields of
        // AnimatorControllerState.
        return {state.name, Behaviours::Copy(state.behaviours, r), Clip::Copy(state.motion, r), state.whenInteger,
                state.whenEquals};
    }
};

// A parameter in content: {"name": text, "type": "float" | "int" | "bool" | "trigger", "default": value};
// the default may be left out (0, false).
template <> struct FieldTraits<AnimatorControllerParameter> {
    using Type = AnimatorControllerParameterType;
    // Serves both directions, so a new type needs an entry here: without it ToJson would leave out
    // "type", which FromJson demands.
    static constexpr std::pair<Type, const char*> Names[] = {
        {Type::Float, "float"}, {Type::Int, "int"}, {Type::Bool, "bool"}, {Type::Trigger, "trigger"}};
    static std::string TypeName() { return "animator parameter"; }
    static nlohmann::json ToJson(const AnimatorControllerParameter& p, References&) {
        nlohmann::json j = {{"name", p.name}};
        for (const auto& [type, name] : Names)
            if (type == p.type) j["type"] = name;
        // Zero and false are written as well. A trigger gets no default, because FromJson would
        // refuse it.
        if (p.type == Type::Float) j["default"] = p.defaultFloat;
        if (p.type == Type::Int) j["default"] = p.defaultInt;
        if (p.type == Type::Bool) j["default"] = p.defaultBool;
        return j;
    }
    static AnimatorControllerParameter FromJson(const nlohmann::json& j, References& r) {
        if (!j.is_object() || !j.contains("name") || !j["name"].is_string() ||
            j["name"].get_ref<const std::string&>().empty() || !j.contains("type") || !j["type"].is_string())
            throw std::invalid_argument("expected a parameter with a name and a type");
        AnimatorControllerParameter p;
        p.name = j["name"].get<std::string>();
        const std::string& type = j["type"].get_ref<const std::string&>();
        const auto* found = std::find_if(std::begin(Names), std::end(Names),
                                         [&](const std::pair<Type, const char*>& entry) { return type == entry.second; });
        if (found == std::end(Names)) throw std::invalid_argument("no parameter type " + type);
        p.type = found->first;
        const auto value = j.find("default");
        // Without a default the struct's zero values stand. Otherwise only the field of the
        // parameter's type is set; a trigger is refused even with a default of false.
        if (value == j.end()) return p;
        if (p.type == Type::Float) p.defaultFloat = FieldTraits<float>::FromJson(*value, r);
        else if (p.type == Type::Int) p.defaultInt = FieldTraits<std::int32_t>::FromJson(*value, r);
        else if (p.type == Type::Bool) p.defaultBool = FieldTraits<bool>::FromJson(*value, r);
        else throw std::invalid_argument("a trigger has no default");
        return p;
    }
    static AnimatorControllerParameter Copy(const AnimatorControllerParameter& p, References&) { return p; }
};

// The empty list is static, so the returned reference outlives the call. Override sets with no
// machine beneath them fall back on it.
const std::vector<AnimatorControllerState>& RuntimeAnimatorController::stateList() const {
    static const std::vector<AnimatorControllerState> None;
    return None;
}

const std::vector<AnimatorControllerParameter>& RuntimeAnimatorController::parameterList() const {
    static const std::vector<AnimatorControllerParameter> None;
    return None;
}

// Works for override sets too, since stateList is virtual. Of states sharing a name the first is
// found. The result points into the list, so it holds only until that list changes or is
// destroyed.
const AnimatorControllerState* RuntimeAnimatorController::FindState(std::string_view name) const {
    for (const AnimatorControllerState& state : stateList())
        if (state.name == name) return &state;
    return nullptr;
}

void RuntimeAnimatorController::Declare(ClassTable& table) {
    table.Class<RuntimeAnimatorController>("RuntimeAnimatorController");
}

void AnimatorController::Declare(ClassTable& table) {
    table.Class<AnimatorController, RuntimeAnimatorController>("AnimatorController")
        .Field("clips", &AnimatorController::clips)
        .Field("states", &AnimatorController::states)
        .Field("parameters", &AnimatorController::parameters);
}

void StateMachineBehaviour::Declare(ClassTable& table) {
    table.Class<StateMachineBehaviour>("StateMachineBehaviour");
}

// Given a set, the new one stands beside it, not over it: from a set over M with A replaced by B,
// it is also over M with its own A to B pair, and later changes to the first set do not reach it.
// A null controller fails the cast and leaves no machine.
AnimatorOverrideController::AnimatorOverrideController(RuntimeAnimatorController* controller) {
    if (const auto* set = dynamic_cast<const AnimatorOverrideController*>(controller)) {
        runtimeAnimatorController = set->runtimeAnimatorController;
        mOverrides = set->mOverrides;
        SetName(set->name());
    } else {
        runtimeAnimatorController = controller;
    }
}

namespace AnimatorControllerLimits {

// Sets over sets are walked this deep at most, so a chain of content that loops ends.
constexpr int MaxOverrideDepth = 16;

} // namespace AnimatorControllerLimits

using AnimatorControllerLimits::MaxOverrideDepth;

// Looks at no more than 16 controllers below this set, so a machine under 15 further sets is found
// and one under 16 is not. A set that leads back to itself uses up the steps and gives null, as
// does a chain that ends without a machine.
const RuntimeAnimatorController* AnimatorOverrideController::Machine() const {
    const RuntimeAnimatorController* below = runtimeAnimatorController;
    for (int depth = 0; below != nullptr && depth < MaxOverrideDepth; ++depth) {
        const auto* set = dynamic_cast<const AnimatorOverrideController*>(below);
        if (set == nullptr) return below;
        below = set->runtimeAnimatorController;
    }
    return nullptr;
}

const std::vector<AnimationClip*>& AnimatorOverrideController::animationClips() const {
    static const std::vector<AnimationClip*> None;
    const RuntimeAnimatorController* machine = Machine();
    return machine != nullptr ? machine->animationClips() : None;
}

const std::vector<AnimatorControllerState>& AnimatorOverrideController::stateList() const {
    const RuntimeAnimatorController* machine = Machine();
    return machine != nullptr ? machine->stateList() : RuntimeAnimatorController::stateList();
}

const std::vector<AnimatorControllerParameter>& AnimatorOverrideController::parameterList() const {
    const RuntimeAnimatorController* machine = Machine();
    return machine != nullptr ? machine->parameterList() : RuntimeAnimatorController::parameterList();
}

// The nearest set's override wins.
const AnimationClip* AnimatorOverrideController::ClipFor(const AnimationClip* clip) const {
    const RuntimeAnimatorController* level = this;
    // Counting starts at this set rather than below it, hence the <=: 17 levels here reach as far
    // down as the 16 in Machine.
    for (int depth = 0; level != nullptr && depth <= MaxOverrideDepth; ++depth) {
        const auto* set = dynamic_cast<const AnimatorOverrideController*>(level);
        // Only a level that is no set is asked through ClipFor; asking a set would start another
        // walk inside this one.
        if (set == nullptr) return level->ClipFor(clip);
        // A replacement is not looked up again: with A to B and B to C, A plays B.
        if (const AnimationClip* replaced = set->Get(clip)) return replaced;
        level = set->runtimeAnimatorController;
    }
    // With no machine within the limit and no override found, the clip stands for itself.
    return clip;
}

// Asks this set alone, so an override held by a set further down shows as none here.
void AnimatorOverrideController::GetOverrides(std::vector<Override>& list) const {
    list.clear();
    for (AnimationClip* clip : animationClips()) list.emplace_back(clip, Get(clip));
}

// Merges into the set: placeholders missing from the list keep their overrides, and of two pairs
// for one placeholder the later counts.
void AnimatorOverrideController::ApplyOverrides(const std::vector<Override>& list) {
    for (const Override& entry : list) Set(entry.first, entry.second);
}

// Null means either no entry or an entry with a null clip from content; ClipFor goes on to the
// next set in both cases.
AnimationClip* AnimatorOverrideController::Get(const AnimationClip* placeholder) const {
    if (placeholder == nullptr) return nullptr;
    for (const Override& entry : mOverrides)
        if (entry.first == placeholder) return entry.second;
    return nullptr;
}

// A clip of none is not stored: it erases the entry, or does nothing where there is none. An
// existing entry is changed in place, so a placeholder does not gain a second one.
void AnimatorOverrideController::Set(AnimationClip* placeholder, AnimationClip* clip) {
    if (placeholder == nullptr) return;
    const auto it = std::find_if(mOverrides.begin(), mOverrides.end(),
                                 [&](const Override& entry) { return entry.first == placeholder; });
    if (it == mOverrides.end()) {
        if (clip != nullptr) mOverrides.emplace_back(placeholder, clip);
    } else if (clip != nullptr) {
        it->second = clip;
    } else {
        mOverrides.erase(it);
    }
}

void AnimatorOverrideController::Declare(ClassTable& table) {
    table.Class<AnimatorOverrideController, RuntimeAnimatorController>("AnimatorOverrideController")
        .Field("runtimeAnimatorController", &AnimatorOverrideController::runtimeAnimatorController)
        .Field("overrides", &AnimatorOverrideController::mOverrides);
}

} // namespace Host
