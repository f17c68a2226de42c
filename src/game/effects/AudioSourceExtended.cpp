#include "game/effects/AudioSourceExtended.h"

#include "game/common/classes/ClassTable.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"

namespace Assets::Scripts::Effects {

Host::AudioSource* AudioSourceExtended::Target() {
    return Source != nullptr ? Source : sceneObject().GetComponent<Host::AudioSource>();
}

void AudioSourceExtended::Play(float /*delay*/, float /*transitionTime*/) {
    ++mPlayCount;
    if (Host::AudioSource* source = Target()) {
        source->clip = Clip;
        source->Play();
    }
}

void AudioSourceExtended::Stop(float /*delay*/, float /*transitionTime*/) {
    if (Host::AudioSource* source = Target()) source->Stop();
}

bool AudioSourceExtended::IsPlaying() const {
    const Host::AudioSource* source = Source != nullptr ? Source : sceneObject().GetComponent<Host::AudioSource>();
    return source != nullptr && source->isPlaying();
}

void AudioSourceExtended::Declare(ClassTable& table) {
    table.Class<AudioSourceExtended>("AudioSourceExtended")
        .Field("Source", &AudioSourceExtended::Source)
        .Field("Clip", &AudioSourceExtended::Clip);
}

} // namespace Assets::Scripts::Effects
