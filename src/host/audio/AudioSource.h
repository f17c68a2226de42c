#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Host {

class AudioClip;

// Plays a clip. Its play position advances with the unscaled frame time times the pitch, so sound goes on
// while the game's time stands; at the clip's end it starts over when looping, else it stops. Headless, it
// keeps what it was asked: clip, volume, pitch, looping and the position.
class AudioSource : public SceneComponent {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnAwake = false;
    float pitch = 1.0f;

    float volume() const { return mVolume; }
    // Clamped to [0, 1]; NaN reads as 0.
    void SetVolume(float volume);

    bool isPlaying() const { return mPlaying; }
    // Seconds into the clip.
    float time() const { return mTime; }
    // Clamped to the clip.
    void SetTime(float seconds);

    // From the start; nothing without a clip.
    void Play();
    // Back to the start, silent.
    void Stop();

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;

private:
    float mVolume = 1.0f;
    bool mPlaying = false;
    float mTime = 0.0f;
};

} // namespace Host
