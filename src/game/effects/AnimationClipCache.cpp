#include "game/effects/AnimationClipCache.h"

#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"

namespace Assets::Scripts::Effects {

AnimationClipCache::AnimationClipCache(Host::Animation* player, const Host::AnimationClip* clip)
    : mPlayer(player), mClip(clip) {}

const std::string& AnimationClipCache::Name() const {
    static const std::string None;
    return mClip != nullptr ? mClip->name() : None;
}

float AnimationClipCache::Length() const {
    return mClip != nullptr ? mClip->length : 0.0f;
}

void AnimationClipCache::SetNormalizedTime(float normalizedTime) {
    if (Host::Animation* player = mPlayer.get(); player != nullptr && mClip != nullptr)
        player->SetNormalizedTime(mClip->name(), normalizedTime);
}

void AnimationClipCache::SetSpeedScale(float scale) {
    if (Host::Animation* player = mPlayer.get(); player != nullptr && mClip != nullptr)
        player->SetSpeed(mClip->name(), scale);
}

bool AnimationClipCache::Play() {
    Host::Animation* player = mPlayer.get();
    return player != nullptr && mClip != nullptr && player->Play(mClip->name());
}

} // namespace Assets::Scripts::Effects
