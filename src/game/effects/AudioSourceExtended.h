#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Effects {

// A sound source with its clip, played through the host source beside it (or the one set).
class AudioSourceExtended : public Host::SceneComponent {
public:
    // Template-set: the host source; the one on this object when none.
    Host::AudioSource* Source = nullptr;
    const Host::AudioClip* Clip = nullptr;

    // Plays the clip from its start. The interface sounds ask for no delay and no fade; a delay or a fade
    // asked for is not kept yet: the clip starts at once at full volume.
    void Play(float delay, float transitionTime);
    void Stop(float delay, float transitionTime);

    bool IsPlaying() const;
    // How many times Play started the clip.
    int PlayCount() const { return mPlayCount; }

    static void Declare(ClassTable& table);

private:
    Host::AudioSource* Target();

    int mPlayCount = 0;
};

} // namespace Assets::Scripts::Effects
