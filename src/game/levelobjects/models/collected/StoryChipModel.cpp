/*
 * Shows and hides a story card on port signals and drops it at enable if progress already knows
 * it. Both port handlers change the flag, then the trigger, and then raise OnVisibilityChanged.
 */
#include "game/levelobjects/models/collected/StoryChipModel.h"
#include "game/core/GameContext.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Collected {

void StoryChipModel::OnHighShowPort() {
    mVisibility = true;
    CreateTrigger();
    // Raised last, so a listener that reads Visibility() gets the new value. It is raised on every
    // signal, even when the card was already shown.
    OnVisibilityChanged.Raise();
}

void StoryChipModel::OnHighHidePort() {
    mVisibility = false;
    DestroyTrigger();
    OnVisibilityChanged.Raise();
}

void StoryChipModel::OnManagedEnable() {
    CollectibleModel::OnManagedEnable();
    // Any state but NotFound removes the card. The base enable has run by then, so the removal is
    // asked for on an enabled object.
    if (Game().Progress().GetStoryState(mId) != Core::CardState::NotFound) World()->DestroyObject(this);
}

void StoryChipModel::Declare(ClassTable& table) {
    table.Class<StoryChipModel, CollectibleModel>("StoryChipModel")
        .Field("mId", &StoryChipModel::mId)
        .Field("mVisibility", &StoryChipModel::mVisibility)
        .Field("ShowPort", &StoryChipModel::ShowPort)
        .Field("HidePort", &StoryChipModel::HidePort)
        .Port("OnHighShowPort", &StoryChipModel::OnHighShowPort)
        .Port("OnHighHidePort", &StoryChipModel::OnHighHidePort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Collected
