#pragma once

#include "host/core/Fwd.h"
#include "host/core/Ref.h"

#include <string>

namespace Host {
class Animation;
class AnimationClip;
}

namespace Assets::Scripts::Effects {

// A handle on one clip of a clip player, for playing it by name and setting its state.
class AnimationClipCache {
public:
    AnimationClipCache() = default;
    // Either may be none: the handle then names nothing and its settings change nothing.
    AnimationClipCache(Host::Animation* player, const Host::AnimationClip* clip);

    // The clip's name; empty without a clip.
    const std::string& Name() const;
    // Seconds; 0 without a clip.
    float Length() const;
    void SetNormalizedTime(float normalizedTime);
    void SetSpeedScale(float scale);
    // Plays the clip from its start; false when there is no player or the player does not hold the clip.
    bool Play();

private:
    Host::Ref<Host::Animation> mPlayer;
    const Host::AnimationClip* mClip = nullptr;
};

} // namespace Assets::Scripts::Effects
