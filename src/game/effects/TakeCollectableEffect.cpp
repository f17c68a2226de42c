#include "game/effects/TakeCollectableEffect.h"

#include "game/common/classes/ClassTable.h"
#include "host/audio/AudioSource.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"

namespace Assets::Scripts::Effects {

void TakeCollectableEffect::ManualAwake() {
    mAwoken = true;
    if (Sound != nullptr) Sound->Play();
}

void TakeCollectableEffect::Update() {
    if (!mAwoken || (Sound != nullptr && Sound->isPlaying())) return;
    Host::Destroy(&sceneObject());
}

void TakeCollectableEffect::Declare(ClassTable& table) {
    table.Class<TakeCollectableEffect>("TakeCollectableEffect").Field("Sound", &TakeCollectableEffect::Sound);
}

} // namespace Assets::Scripts::Effects
