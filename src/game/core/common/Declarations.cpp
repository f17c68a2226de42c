/*
 * Registers the shared components of this folder with the class table by calling the Declare
 * function of each in turn.
 */
#include "game/core/GameClasses.h"

#include "game/core/common/ImageLoader.h"
#include "game/core/common/SceneChangerLoadingBar.h"
#include "game/core/common/ScreenBlur.h"

namespace Assets::Scripts {

void DeclareCoreCommon(ClassTable& table) {
    using namespace Core;
    ScreenBlur::Declare(table);
    SceneChangerLoadingBar::Declare(table);
    ImageLoader::Declare(table);
}

} // namespace Assets::Scripts
