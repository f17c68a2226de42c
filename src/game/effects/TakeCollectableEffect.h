#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Routine.h"

namespace Host {
class AudioClip;
}

namespace Assets::Scripts::Effects {

class AudioSourceExtended;
class SoundPlaylist;

// What a taken pickup leaves behind: the next sound of its kind's shared pass, after which the effect removes
// itself.
class TakeCollectableEffect : public Host::SceneComponent {
public:
    float AutoDestroyTime = 2.0f;
    // Template-set.
    AudioSourceExtended* Sound = nullptr;
    SoundPlaylist* Playlist = nullptr;

    bool Awoken() const { return mAwoken; }
    // The clip it drew; none before it woke or when the playlist gave none.
    const Host::AudioClip* Clip() const { return mClip; }
    bool Played() const { return mPlayed; }
    void ManualAwake();

    static void Declare(ClassTable& table);

private:
    Host::Routine RemoveAfter(float seconds);

    const Host::AudioClip* mClip = nullptr;
    bool mAwoken = false;
    bool mPlayed = false;
};

} // namespace Assets::Scripts::Effects
