/*
 * Runs playback as bookkeeping: Play records the clip it starts with, Update moves the position,
 * and Stop resets it. The state is two flags and that recorded clip; a source counts as playing or
 * paused only while its current clip is still the recorded one. Play and Stop also switch whether
 * Update is idle.
 */
#include "host/audio/AudioSource.h"

#include "host/audio/AudioClip.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Host {

void AudioSource::SetVolume(float volume) {
    mVolume = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
}

// A clip swapped in makes this false at once, before the next Update calls Stop.
bool AudioSource::isPlaying() const {
    return mPlaying && !mPaused && clip == mPlayingClip;
}

bool AudioSource::isPaused() const {
    return mPlaying && mPaused && clip == mPlayingClip;
}

void AudioSource::SetTime(float seconds) {
    const float length = clip != nullptr ? clip->length : 0.0f;
    mTime = seconds > 0.0f ? std::min(seconds, std::max(length, 0.0f)) : 0.0f;
}

int AudioSource::timeSamples() const {
    if (clip == nullptr || clip->frequency <= 0) return 0;
    return std::min(static_cast<int>(std::floor(static_cast<double>(mTime) * clip->frequency)), clip->samples());
}

void AudioSource::SetTimeSamples(int samples) {
    if (clip == nullptr || clip->frequency <= 0) {
        mTime = 0.0f;
        return;
    }
    const int wanted = std::clamp(samples, 0, clip->samples());
    const double frequency = clip->frequency;
    mTime = static_cast<float>(wanted / frequency);
    // The nearest float may lie just before the sample; the next one up reads it back.
    while (std::floor(static_cast<double>(mTime) * frequency) < wanted) mTime = std::nextafter(mTime, clip->length);
}

void AudioSource::Play() {
    // Playing, paused, or stopped by a new clip: from the start.
    if (mPlaying) mTime = 0.0f;
    mPlayingClip = clip;
    mPlaying = clip != nullptr;
    mPaused = false;
    SetUpdateIdle(!mPlaying);
}

void AudioSource::Stop() {
    mPlaying = false;
    mPaused = false;
    mTime = 0.0f;
    SetUpdateIdle(true);
}

// Leaves mPlaying set, so Update goes on running and still notices a clip change.
void AudioSource::Pause() {
    if (isPlaying()) mPaused = true;
}

void AudioSource::UnPause() {
    mPaused = false;
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    if (!mPlaying) return;
    // Checked before the pause, so a paused source given another clip stops too.
    if (clip != mPlayingClip) {
        Stop();
        return;
    }
    if (mPaused) return;
    const float length = clip != nullptr ? clip->length : 0.0f;
    // A negative pitch counts as 0: the position holds instead of running backwards.
    const float step = Engine::Current().time().unscaledDeltaTime() * std::max(pitch, 0.0f);
    // Ends a clip of no length even when looping, so the fmod below never divides by 0.
    if (!(length > 0.0f)) {
        Stop();
        return;
    }
    mTime += step;
    if (mTime < length) return;
    // With a 2 s clip, 1.75 plus a step of 0.5 gives 2.25: looping goes on at 0.25, otherwise Stop
    // resets to 0.
    if (loop)
        mTime = std::fmod(mTime, length);
    else
        Stop();
}

// Volume goes through its setter, so a value set by name is clamped as well.
void AudioSource::Declare(ClassTable& table) {
    table.Class<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("pitch", &AudioSource::pitch)
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Field("rolloffMode", &AudioSource::rolloffMode)
        .Field("rolloffCurve", &AudioSource::rolloffCurve)
        .Field("spreadCurve", &AudioSource::spreadCurve)
        .Field("dopplerLevel", &AudioSource::dopplerLevel)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance);
}

} // namespace Host
