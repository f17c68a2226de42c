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

void AudioSource::SetTime(float seconds) {
    const float length = clip != nullptr ? clip->length : 0.0f;
    mTime = seconds > 0.0f ? std::min(seconds, std::max(length, 0.0f)) : 0.0f;
}

void AudioSource::Play() {
    mTime = 0.0f;
    mPlaying = clip != nullptr;
}

void AudioSource::Stop() {
    mPlaying = false;
    mTime = 0.0f;
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    if (!mPlaying) return;
    const float length = clip != nullptr ? clip->length : 0.0f;
    const float step = Engine::Current().time().unscaledDeltaTime() * std::max(pitch, 0.0f);
    if (!(length > 0.0f)) {
        Stop();
        return;
    }
    mTime += step;
    if (mTime < length) return;
    if (loop)
        mTime = std::fmod(mTime, length);
    else
        Stop();
}

void AudioSource::Declare(ClassTable& table) {
    table.Class<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("pitch", &AudioSource::pitch)
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume);
}

} // namespace Host
