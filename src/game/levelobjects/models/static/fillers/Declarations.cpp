/*
 * Registers the two filler classes, FillerComponent and then ReplaceBricks, in the class table
 * that the caller passes.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/static/fillers/FillerComponent.h"
#include "game/levelobjects/models/static/fillers/ReplaceBricks.h"

namespace Assets::Scripts {

void DeclareStaticFillers(ClassTable& table) {
    using namespace LevelObjects::Models::Static;
    FillerComponent::Declare(table);
    ReplaceBricks::Declare(table);
}

} // namespace Assets::Scripts
