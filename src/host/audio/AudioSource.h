#pragma once

#include "host/animation/AnimationCurve.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <cstdint>

namespace Host {

class AudioClip;

// How a sound fades with the distance to the listener.
enum class AudioRolloffMode : std::int32_t { Logarithmic = 0, Linear = 1, Custom = 2 };

// Plays a clip. Its play position advances with the unscaled frame time times the pitch, so sound goes on
// while the game's time stands; at the clip's end it starts over when looping, else it stops. A pause holds
// the position; a source given another clip while it plays stops, as a platform source does. Headless, it
// keeps what it was asked: clip, volume, pitch, looping, the position and the spatial settings.
class AudioSource : public SceneComponent {
public:
    // A source that is not playing has no Update to run.
    AudioSource() { SetUpdateIdle(true); }
    const AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnAwake = false;
    float pitch = 1.0f;

    // How the sound spreads in space; kept, not heard.
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    // The volume over the distance for the custom mode, and the spread angle over the distance.
    AnimationCurve rolloffCurve;
    AnimationCurve spreadCurve;
    float dopplerLevel = 1.0f;
    // 0 flat, 1 wholly placed in space.
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    float volume() const { return mVolume; }
    // Clamped to [0, 1]; NaN reads as 0.
    void SetVolume(float volume);

    // Started and neither paused, stopped nor ended since, and still on the clip it started with.
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip.
    float time() const { return mTime; }
    // Clamped to the clip.
    void SetTime(float seconds);
    // The position in samples of the clip: the time times the clip's frequency, truncated; 0 without a clip.
    int timeSamples() const;
    // Clamped to the clip; reads back as set.
    void SetTimeSamples(int samples);

    // A playing or paused source starts over; a stopped one starts from its position, which is the start
    // unless it was set since it stopped. Nothing without a clip.
    void Play();
    // Back to the start, silent.
    void Stop();
    // Holds a playing source where it is, until UnPause.
    void Pause();
    void UnPause();

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;

private:
    float mVolume = 1.0f;
    // Started and not stopped since; paused or not.
    bool mPlaying = false;
    bool mPaused = false;
    const AudioClip* mPlayingClip = nullptr;
    float mTime = 0.0f;
};

} // namespace Host
