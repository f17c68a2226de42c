#include "game/core/GameClasses.h"

#include "game/core/ui/levelselect/LevelPreviewGenerator.h"

namespace Assets::Scripts {

void DeclareUiLevelSelect(ClassTable& table) {
    Core::UI::LevelPreviewGenerator::Declare(table);
}

} // namespace Assets::Scripts
