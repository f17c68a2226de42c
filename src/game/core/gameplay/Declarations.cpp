/*
 * Registers the gameplay classes that scenes and definitions may contain, by calling each class's
 * own Declare on the one table.
 */
#include "game/core/GameClasses.h"

#include "game/core/gameplay/BaseLevel.h"
#include "game/core/gameplay/IgnoreByNoFreezeSystem.h"
#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/LevelBackgroundSounds.h"
#include "game/core/gameplay/LevelGI.h"
#include "game/core/gameplay/MiscColorsSettings.h"
#include "game/core/gameplay/NoFreezeSystem.h"

namespace Assets::Scripts {

void DeclareGameplay(ClassTable& table) {
    using namespace Core::Gameplay;
    BaseLevel::Declare(table);
    // Level names BaseLevel as its base in the table, and BaseLevel is declared ahead of it.
    Level::Declare(table);
    LevelGI::Declare(table);
    MiscColorsSettings::Declare(table);
    NoFreezeSystem::Declare(table);
    IgnoreByNoFreezeSystem::Declare(table);
    LevelBackgroundSounds::Declare(table);
}

} // namespace Assets::Scripts
