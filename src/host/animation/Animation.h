#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <string_view>
#include <vector>

namespace Host {

// Plays clips by name, one at a time, once through on the scaled clock. Headless, it keeps which clip plays
// and how far it is, so callers read the play position a renderer would show.
class Animation : public SceneComponent {
public:
    // The default clip; it is also playable by its name.
    AnimationClip* clip = nullptr;
    std::vector<AnimationClip*> clips;
    // Plays the default clip when the component is first enabled.
    bool playAutomatically = false;

    // Plays the clip of that name from its start; false, changing nothing, when there is none.
    bool Play(std::string_view name);
    // The default clip; false when there is none.
    bool Play();
    void Stop();

    bool isPlaying() const { return mPlaying != nullptr; }
    bool IsPlaying(std::string_view name) const;
    // The clip playing, or none.
    const AnimationClip* playingClip() const { return mPlaying; }
    // Seconds into the playing clip.
    float time() const { return mTime; }
    // The play position as a fraction of the clip's length; 1 for a clip without length.
    float normalizedTime() const;

    // Each clip's state: its speed (1 at first; the playing clip advances by the scaled frame time times it)
    // and its position, which Play resets to the start. False, changing nothing, for a clip not held.
    bool SetSpeed(std::string_view name, float speed);
    float Speed(std::string_view name) const;
    // Moves the clip to the fraction of its length; the playing clip goes on from there.
    bool SetNormalizedTime(std::string_view name, float normalizedTime);
    float NormalizedTime(std::string_view name) const;

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct ClipState {
        const AnimationClip* Clip = nullptr;
        float Time = 0.0f;
        float Speed = 1.0f;
    };
    AnimationClip* Find(std::string_view name) const;
    ClipState* StateOf(const AnimationClip* played);
    const ClipState* StateOf(const AnimationClip* played) const;

    AnimationClip* mPlaying = nullptr;
    float mTime = 0.0f;
    std::vector<ClipState> mStates;
    bool mAutoPlayed = false;
};

} // namespace Host
