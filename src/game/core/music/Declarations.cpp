/*
 * Registers the music classes in the class table by handing it to each class's own static Declare.
 */
#include "game/core/GameClasses.h"

#include "game/core/music/BackgroundMusicPlaylists.h"
#include "game/core/music/BackgroundSoundController.h"

namespace Assets::Scripts {

void DeclareMusic(ClassTable& table) {
    using namespace Core;
    BackgroundSoundController::Declare(table);
    BackgroundMusicPlaylists::Declare(table);
}

} // namespace Assets::Scripts
