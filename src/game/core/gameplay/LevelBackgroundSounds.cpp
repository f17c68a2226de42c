#include "game/core/gameplay/LevelBackgroundSounds.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/music/BackgroundSoundController.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::Gameplay {

namespace {

BackgroundSoundController* Music() {
    ApplicationController* application = ApplicationController::Instance();
    return application != nullptr ? application->BackgroundSoundController() : nullptr;
}

} // namespace

void LevelBackgroundSounds::Start() {
    if (BackgroundSoundController* music = Music()) {
        music->SetList(this, Sounds, InstantChange);
        mListGiven = true;
    }
}

void LevelBackgroundSounds::OnDestroy() {
    if (!mListGiven) return;
    if (BackgroundSoundController* music = Music()) music->RemoveList(this);
}

void LevelBackgroundSounds::Declare(ClassTable& table) {
    table.Class<LevelBackgroundSounds, LevelObjects::Models::Common::PositionedModel>("LevelBackgroundSounds")
        .Field("Sounds", &LevelBackgroundSounds::Sounds)
        .Field("InstantChange", &LevelBackgroundSounds::InstantChange);
}

} // namespace Assets::Scripts::Core::Gameplay
