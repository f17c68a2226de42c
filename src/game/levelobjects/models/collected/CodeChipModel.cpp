/*
 * Takes a code card back out of the level at enable if the player's progress already has a story
 * state for its key, and declares that key as the card's own field.
 */
#include "game/levelobjects/models/collected/CodeChipModel.h"
#include "game/core/GameContext.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/core/progress/ProgressManager.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Collected {

void CodeChipModel::OnManagedEnable() {
    CollectibleModel::OnManagedEnable();
    // The base enable comes first, so the World() call here follows the null check made while
    // creating the trigger.
    if (Game().Progress().GetStoryState(mId) != Core::CardState::NotFound) World()->DestroyObject(this);
}

void CodeChipModel::Declare(ClassTable& table) {
    table.Class<CodeChipModel, CollectibleModel>("CodeChipModel").Field("mId", &CodeChipModel::mId);
}

} // namespace Assets::Scripts::LevelObjects::Models::Collected
