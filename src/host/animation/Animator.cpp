#include "host/animation/Animator.h"

#include "host/animation/AnimatorController.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/time/Time.h"

namespace Host {

// A parameter set again keeps its entry, so a machine steered every frame allocates nothing.
void Animator::SetBool(std::string_view name, bool value) {
    for (BoolParameter& parameter : mBools)
        if (parameter.Name == name) {
            parameter.Value = value;
            return;
        }
    mBools.push_back({std::string(name), value});
}

bool Animator::GetBool(std::string_view name) const {
    for (const BoolParameter& parameter : mBools)
        if (parameter.Name == name) return parameter.Value;
    return false;
}

void Animator::Update(float deltaTime) {
    mPlaybackTime += deltaTime * speed;
}

void Animator::Update() {
    const Time& time = Engine::Current().time();
    Update(updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
}

const AnimationClip* Animator::ClipFor(const AnimationClip* clip) const {
    return runtimeAnimatorController != nullptr ? runtimeAnimatorController->ClipFor(clip) : clip;
}

void Animator::Declare(ClassTable& table) {
    table.Class<Animator>("Animator")
        .Field("runtimeAnimatorController", &Animator::runtimeAnimatorController)
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode);
}

} // namespace Host
