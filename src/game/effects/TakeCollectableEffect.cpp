/*
 * Plays one sound for a pickup and removes the scene object after a delay. Nothing starts until
 * ManualAwake is called; it draws and plays the clip, then starts the removal routine, with or
 * without a sound.
 */
#include "game/effects/TakeCollectableEffect.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/SoundPlaylist.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"

namespace Assets::Scripts::Effects {

void TakeCollectableEffect::ManualAwake() {
    mAwoken = true;
    if (Sound != nullptr) {
        // The playlist is advanced only when there is a source to play it. Without a playlist the
        // source's clip is left as it is.
        if (Playlist != nullptr) {
            mClip = Playlist->GetNext();
            Sound->SetClip(mClip);
        }
        Sound->Play(0.0f, 0.0f);
        mPlayed = true;
    }
    StartRoutine(RemoveAfter(AutoDestroyTime));
}

Host::Routine TakeCollectableEffect::RemoveAfter(float seconds) {
    co_await Host::WaitForSeconds{seconds};
    Host::Destroy(&sceneObject());
}

void TakeCollectableEffect::Declare(ClassTable& table) {
    table.Class<TakeCollectableEffect>("TakeCollectableEffect")
        .Field("AutoDestroyTime", &TakeCollectableEffect::AutoDestroyTime)
        .Field("Sound", &TakeCollectableEffect::Sound)
        .Field("Playlist", &TakeCollectableEffect::Playlist);
}

} // namespace Assets::Scripts::Effects
