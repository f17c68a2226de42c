/*
 * Registers the definition assets and template linkers with the class table by calling the Declare
 * function of each. The classes share no state here; the table passed in is the only thing that
 * links them.
 */
#include "game/core/GameClasses.h"

#include "game/core/definitions/CodeChipsItemsDefines.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelDefaultRuntimeTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/definitions/QuestItemsDefines.h"
#include "game/core/definitions/RepairDefines.h"
#include "game/core/definitions/ScreenInputDefaults.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/core/definitions/UISeparator_HelpersDefines.h"

namespace Assets::Scripts {

void DeclareDefinitions(ClassTable& table) {
    using namespace Core;
    LevelsDefines::Declare(table);
    RepairDefines::Declare(table);
    CodeChipsItemsDefines::Declare(table);
    QuestItemsDefines::Declare(table);
    StoriesItemsDefines::Declare(table);
    ScreenInputDefaults::Declare(table);
    UISeparator_HelpersDefines::Declare(table);
    DefaultTemplatesLinker::Declare(table);
    LevelDefaultRuntimeTemplatesLinker::Declare(table);
}

} // namespace Assets::Scripts
