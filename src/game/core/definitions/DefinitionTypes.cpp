#include "game/core/definitions/DefinitionTypes.h"

#include "game/core/definitions/CodeChipsItemsDefines.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelDefaultRuntimeTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/definitions/QuestItemsDefines.h"
#include "game/core/definitions/RepairDefines.h"
#include "game/core/definitions/ScreenInputDefaults.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/core/definitions/UISeparator_HelpersDefines.h"

namespace Assets::Scripts::Core::DefinitionTypes {

void Register(Host::TypeRegistry& types) {
    LevelsDefines::Register(types);
    RepairDefines::Register(types);
    CodeChipsItemsDefines::Register(types);
    QuestItemsDefines::Register(types);
    StoriesItemsDefines::Register(types);
    ScreenInputDefaults::Register(types);
    UISeparator_HelpersDefines::Register(types);
    DefaultTemplatesLinker::Register(types);
    LevelDefaultRuntimeTemplatesLinker::Register(types);
}

void ResetInstances() {
    DefaultTemplatesLinker::Reset();
    QuestItemsDefines::Reset();
    StoriesItemsDefines::Reset();
    LevelDefaultRuntimeTemplatesLinker::Reset();
}

} // namespace Assets::Scripts::Core::DefinitionTypes
