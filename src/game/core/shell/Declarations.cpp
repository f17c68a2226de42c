#include "game/core/GameClasses.h"

#include "game/core/shell/LogoApplicationControllerStarter.h"

namespace Assets::Scripts {

void DeclareShell(ClassTable& table) {
    Core::LogoApplicationControllerStarter::Declare(table);
}

} // namespace Assets::Scripts
