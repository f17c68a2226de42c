/*
 * Calls Reset on the single-instance definitions assets, in the GameContext current on the calling
 * thread; afterwards DefaultTemplatesLinker::Instance() throws until that asset is loaded again.
 */
#include "game/core/definitions/DefinitionTypes.h"

#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelDefaultRuntimeTemplatesLinker.h"
#include "game/core/definitions/QuestItemsDefines.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/core/ui/levelselect/LevelPreviewGenerator.h"

namespace Assets::Scripts::Core::DefinitionTypes {

void ResetInstances() {
    DefaultTemplatesLinker::Reset();
    QuestItemsDefines::Reset();
    StoriesItemsDefines::Reset();
    LevelDefaultRuntimeTemplatesLinker::Reset();
    UI::LevelPreviewGenerator::Reset();
}

} // namespace Assets::Scripts::Core::DefinitionTypes
