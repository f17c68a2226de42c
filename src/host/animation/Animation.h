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

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;
    void Update() override;

private:
    AnimationClip* Find(std::string_view name) const;

    AnimationClip* mPlaying = nullptr;
    float mTime = 0.0f;
    bool mAutoPlayed = false;
};

} // namespace Host
