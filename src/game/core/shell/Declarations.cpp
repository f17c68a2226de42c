/*
 * Enters the shell's classes in the class table by calling the Declare of each. The details of a
 * class stay in its own Declare, so adding one here takes its header and one call.
 */
#include "game/core/GameClasses.h"

#include "game/core/shell/AdsLevel.h"
#include "game/core/shell/AdsViewer.h"
#include "game/core/shell/ComicsLevel.h"
#include "game/core/shell/IntroComicsLevel.h"
#include "game/core/shell/LogoLevel.h"
#include "game/core/shell/LogoApplicationControllerStarter.h"

namespace Assets::Scripts {

void DeclareShell(ClassTable& table) {
    Core::LogoApplicationControllerStarter::Declare(table);
    Core::AdsViewer::Declare(table);
    Core::AdsLevel::Declare(table);
    Core::LogoLevel::Declare(table);
    Core::ComicsLevel::Declare(table);
    Core::IntroComicsLevel::Declare(table);
    Core::EndComicsLevel::Declare(table);
}

} // namespace Assets::Scripts
