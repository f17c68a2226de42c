#include "host/animation/Animation.h"

#include "host/animation/AnimationClip.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/time/Time.h"

namespace Host {

bool Animation::Play(std::string_view name) {
    AnimationClip* found = Find(name);
    if (found == nullptr) return false;
    mPlaying = found;
    mTime = 0.0f;
    if (ClipState* state = StateOf(found)) state->Time = 0.0f;
    return true;
}

bool Animation::Play() {
    if (clip == nullptr) return false;
    mPlaying = clip;
    mTime = 0.0f;
    if (ClipState* state = StateOf(clip)) state->Time = 0.0f;
    return true;
}

Animation::ClipState* Animation::StateOf(const AnimationClip* played) {
    if (played == nullptr) return nullptr;
    for (ClipState& state : mStates)
        if (state.Clip == played) return &state;
    return &mStates.emplace_back(ClipState{played});
}

const Animation::ClipState* Animation::StateOf(const AnimationClip* played) const {
    for (const ClipState& state : mStates)
        if (state.Clip == played) return &state;
    return nullptr;
}

bool Animation::SetSpeed(std::string_view name, float speed) {
    ClipState* state = StateOf(Find(name));
    if (state == nullptr) return false;
    state->Speed = speed;
    return true;
}

float Animation::Speed(std::string_view name) const {
    const ClipState* state = StateOf(Find(name));
    return state != nullptr ? state->Speed : 1.0f;
}

bool Animation::SetNormalizedTime(std::string_view name, float normalizedTime) {
    AnimationClip* found = Find(name);
    ClipState* state = StateOf(found);
    if (state == nullptr) return false;
    state->Time = normalizedTime * found->length;
    if (mPlaying == found) mTime = state->Time;
    return true;
}

float Animation::NormalizedTime(std::string_view name) const {
    const AnimationClip* found = Find(name);
    if (found == nullptr) return 0.0f;
    if (found == mPlaying) return normalizedTime();
    const ClipState* state = StateOf(found);
    const float time = state != nullptr ? state->Time : 0.0f;
    return found->length > 0.0f ? time / found->length : 1.0f;
}

void Animation::Stop() {
    mPlaying = nullptr;
    mTime = 0.0f;
}

bool Animation::IsPlaying(std::string_view name) const {
    return mPlaying != nullptr && mPlaying->name() == name;
}

float Animation::normalizedTime() const {
    if (mPlaying == nullptr) return 0.0f;
    return mPlaying->length > 0.0f ? mTime / mPlaying->length : 1.0f;
}

AnimationClip* Animation::Find(std::string_view name) const {
    if (clip != nullptr && clip->name() == name) return clip;
    for (AnimationClip* candidate : clips)
        if (candidate != nullptr && candidate->name() == name) return candidate;
    return nullptr;
}

void Animation::OnEnable() {
    if (playAutomatically && !mAutoPlayed) {
        mAutoPlayed = true;
        Play();
    }
}

void Animation::Update() {
    if (mPlaying == nullptr) return;
    ClipState* state = StateOf(mPlaying);
    mTime += Engine::Current().time().deltaTime() * state->Speed;
    state->Time = mTime;
    // Played once through, either way: the clip ends on its last frame or, played backwards, its first.
    if (!(mTime < mPlaying->length) || (state->Speed < 0.0f && mTime < 0.0f)) Stop();
}

void Animation::Declare(ClassTable& table) {
    table.Class<Animation>("Animation")
        .Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically);
}

} // namespace Host
