/*
 * Registers the preview components with the class table. NpcPreview goes before LaserPreview,
 * which names it as its base class.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/static/previews/LaserPreview.h"
#include "game/levelobjects/models/static/previews/NpcPreview.h"
#include "game/levelobjects/models/static/previews/SnarePreview.h"

namespace Assets::Scripts {

void DeclareStaticPreviews(ClassTable& table) {
    using namespace LevelObjects::Models::Static;
    NpcPreview::Declare(table);
    LaserPreview::Declare(table);
    StaticPreviewWithOnOff::Declare(table);
    SnarePreview::Declare(table);
}

} // namespace Assets::Scripts
