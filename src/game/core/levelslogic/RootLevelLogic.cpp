/*
 * Puts the HUD into the play view when the script is enabled and gives derived room scripts two
 * helpers for an application start. StartUnderStartMenu drives the start object, places hero and
 * camera, then waits on the light port. That port's signal leads to ShowStartMenu, which needs a
 * level whose interface part is the hub's.
 */
#include "game/core/levelslogic/RootLevelLogic.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/IHubInterface.h"
#include "game/core/gameplay/ILevelInterface.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/portals/LevelFlowModels.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Param.h"
#include "host/platform/Logger.h"

namespace Assets::Scripts::Core::LevelsLogic {

void RootLevelLogic::OnManagedEnable() {
    SetViewModeGame();
}

void RootLevelLogic::ShowStartMenu() {
    Gameplay::ILevelInterface* part = Level() != nullptr ? Level()->InterfacePart() : nullptr;
    auto* hub = dynamic_cast<Gameplay::IHubInterface*>(part);
    // A missing level, a missing interface part and a part of another kind all arrive here as
    // null, since dynamic_cast passes null through.
    if (hub == nullptr) {
        Host::LogError(ScriptName() + ": the start menu is on the hub's interface, which the level has not.");
        return;
    }
    hub->ShowStartMenu(this);
}

void RootLevelLogic::StartUnderStartMenu(LevelObjects::Models::Portals::StartLevelModel* startLevel,
                                         HeroModel* hero, LevelObjects::Models::Common::PositionedModel* anchor) {
    if (startLevel == nullptr || startLevel->NonePort == nullptr || startLevel->LightPort == nullptr ||
        anchor == nullptr)
        throw Nodus::NullReferenceException();
    startLevel->NonePort->Execute(Nodus::Param(false));
    if (hero != nullptr) hero->SetPosition(anchor->Position());
    // Must follow the placing, so that the camera takes up the hero's new position. A null hero
    // only skips the placing.
    CameraObserver().SynchronizeWithHero();
    ListenTo(startLevel->LightPort, [this] { ShowStartMenu(); });
}

void RootLevelLogic::Declare(ClassTable& table) {
    table.Class<RootLevelLogic, LevelLogicExtension>("RootLevelLogic");
}

} // namespace Assets::Scripts::Core::LevelsLogic
