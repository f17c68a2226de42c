#include "game/core/levelslogic/RootLevelLogic.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/IHubInterface.h"
#include "game/core/gameplay/ILevelInterface.h"
#include "game/core/gameplay/Level.h"
#include "host/platform/Logger.h"

namespace Assets::Scripts::Core::LevelsLogic {

void RootLevelLogic::OnManagedEnable() {
    SetViewModeGame();
}

void RootLevelLogic::ShowStartMenu() {
    Gameplay::ILevelInterface* part = Level() != nullptr ? Level()->InterfacePart() : nullptr;
    auto* hub = dynamic_cast<Gameplay::IHubInterface*>(part);
    if (hub == nullptr) {
        Host::LogError(ScriptName() + ": the start menu is on the hub's interface, which the level has not.");
        return;
    }
    hub->ShowStartMenu(this);
}

void RootLevelLogic::Declare(ClassTable& table) {
    table.Class<RootLevelLogic, LevelLogicExtension>("RootLevelLogic");
}

} // namespace Assets::Scripts::Core::LevelsLogic
