#include "game/core/gameplay/LevelBackgroundSounds.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/BaseLevel.h"
#include "game/core/music/BackgroundSoundController.h"
#include "host/audio/AudioClip.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/core/Scene.h"

namespace Assets::Scripts::Core::Gameplay {

// The music controller handed to the level of the scene, if any.
void LevelBackgroundSounds::Start() {
    const Host::Scene* scene = sceneObject().scene();
    const BaseLevel* level = scene != nullptr ? scene->FindComponent<BaseLevel>() : nullptr;
    if (level == nullptr) return;
    if (BackgroundSoundController* music = level->Services().Music.get()) {
        music->SetList(this, Sounds, InstantChange);
        mMusic = music;
    }
}

// Back to the controller the list went to: the level may be gone first with its scene.
void LevelBackgroundSounds::OnDestroy() {
    if (BackgroundSoundController* music = mMusic.get()) music->RemoveList(this);
    mMusic.reset();
}

void LevelBackgroundSounds::Declare(ClassTable& table) {
    table.Class<LevelBackgroundSounds, LevelObjects::Models::Common::PositionedModel>("LevelBackgroundSounds")
        .Field("Sounds", &LevelBackgroundSounds::Sounds)
        .Field("InstantChange", &LevelBackgroundSounds::InstantChange);
}

} // namespace Assets::Scripts::Core::Gameplay
