/*
 * Registers the button by name alone, with no fields for templates to set.
 */
#include "game/core/ui/layout/LevelInfoButton.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void LevelInfoButton::Declare(ClassTable& table) {
    table.Class<LevelInfoButton>("LevelInfoButton");
}

} // namespace Assets::Scripts::Core::UI
