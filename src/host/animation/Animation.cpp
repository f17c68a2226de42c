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
    return true;
}

bool Animation::Play() {
    if (clip == nullptr) return false;
    mPlaying = clip;
    mTime = 0.0f;
    return true;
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
    mTime += Engine::Current().time().deltaTime();
    // Played once through: the clip ends on its last frame.
    if (!(mTime < mPlaying->length)) Stop();
}

void Animation::Declare(ClassTable& table) {
    table.Class<Animation>("Animation")
        .Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically);
}

} // namespace Host
