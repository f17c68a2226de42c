/*
 * Registers the class by name, with no fields of its own to fill.
 */
#include "game/effects/LevelPostProcessor.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Effects {

void LevelPostProcessor::Declare(ClassTable& table) {
    table.Class<LevelPostProcessor>("LevelPostProcessor");
}

} // namespace Assets::Scripts::Effects
