#pragma once

#include <string>

namespace Host {

class AnimationClip;

// The playing state of one clip of an animation component: where the clip stands and how fast it plays.
// Made by the animation the first time the clip is looked up, and kept at one address for the animation's
// life, so callers may hold it.
class AnimationState {
public:
    explicit AnimationState(const AnimationClip& clip) : mClip(&clip) {}

    const AnimationClip& clip() const { return *mClip; }
    const std::string& name() const;
    // The clip's length in seconds.
    float length() const;

    // The rate the clip plays at: 1 its own pace, 0.5 half of it, -1 backwards.
    float speed = 1.0f;
    // Seconds into the clip.
    float time = 0.0f;
    // How much of the pose the clip gives: 1 alone, less while a cross-fade moves between clips.
    float weight = 0.0f;
    // The layer it blends on; a state of a higher layer plays over those below while enabled.
    int layer = 0;
    // Switched on by hand to play beside the animation's own clip (a blend of its weight at its time).
    bool enabled = false;

    // The play position as a fraction of the length; 1 for a clip without length.
    float normalizedTime() const;
    void SetNormalizedTime(float normalizedTime);

private:
    const AnimationClip* mClip;
};

} // namespace Host
