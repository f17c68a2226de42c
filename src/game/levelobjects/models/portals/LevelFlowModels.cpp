/*
 * Routes the hero between levels and runs the start of a level. The exit models ask the level to
 * go to the hub, or to another level found in the catalogue by door or level id. The start model
 * darkens the screen when enabled, then waits for one of its two ports; the first to fire wins
 * through mBlock. From there it either counts down while the light returns or goes straight to
 * signalling LightPort.
 */
#include "game/levelobjects/models/portals/LevelFlowModels.h"
#include "game/core/GameContext.h"

#include "game/common/classes/ClassTable.h"
#include "game/common/shared/SharedUtilities.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/gameplay/ILevelInterface.h"
#include "game/core/gameplay/IScreenFade.h"
#include "game/core/gameplay/Level.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/content/ClassTableFields.h"
#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Math.h"
#include "nodus/step/Step.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace Assets::Scripts::LevelObjects::Models::Portals {

namespace {

// For actions that make no sense outside a level: throws instead of returning null, unlike
// DarknessOf, whose callers carry on without a fade.
Core::Gameplay::Level& LevelOf(const Common::Model& model) {
    if (model.Level() == nullptr) throw Nodus::NullReferenceException();
    return *model.Level();
}

// Wraps the message in an exception that is logged but not thrown, so the caller goes on running
// and must return by itself.
void LogFailure(const std::string& message, const Host::Object* sender) {
    Assets::Scripts::Common::Shared::SharedUtilities::LogException(std::make_exception_ptr(Nodus::Exception(message)), sender);
}

// The level's own fade, when its interface has one.
Core::Gameplay::IScreenFade* DarknessOf(const Common::Model& model) {
    Core::Gameplay::ILevelInterface* part =
        model.Level() != nullptr ? model.Level()->InterfacePart() : nullptr;
    return part != nullptr ? part->ScreenFade() : nullptr;
}

} // namespace

void HomeLevelModel::OnHighExecutePort() {
    LevelOf(*this).GoToHubWhenLevelIsCompleted();
}

void HomeLevelModel::Declare(ClassTable& table) {
    table.Class<HomeLevelModel, Common::PositionedModel>("HomeLevelModel")
        .Field("ExecutePort", &HomeLevelModel::ExecutePort)
        .Port("OnHighExecutePort", &HomeLevelModel::OnHighExecutePort);
}

void ReloadLevelModel::Declare(ClassTable& table) {
    table.Class<ReloadLevelModel, Common::PositionedModel>("ReloadLevelModel")
        .Field("ExecutePort", &ReloadLevelModel::ExecutePort)
        .Port("OnHighExecutePort", &ReloadLevelModel::OnHighExecutePort);
}

void TransitionLevelModel::OnHighSetPort(const Common::PortArgument& argument) {
    // An argument of another type gives null here, and the earlier destination stays.
    if (const auto* id = std::get_if<Nodus::GuidEx>(&argument)) mDestination = *id;
}

Nodus::GuidEx TransitionLevelModel::FindDoor(const Core::LevelsDefines& levels, const Nodus::GuidEx& door) {
    for (const Core::LevelDefineDesc& level : levels.Levels)
        if (std::find(level.Doors.begin(), level.Doors.end(), door) != level.Doors.end()) return level.Id;
    return Nodus::GuidEx::Empty;
}

Nodus::GuidEx TransitionLevelModel::FindLevel(const Core::LevelsDefines& levels, const Nodus::GuidEx& level) {
    return levels.TryGet(level) != nullptr ? level : Nodus::GuidEx::Empty;
}

// The id may name a door or a level, and doors are tried first. An id matching neither is logged
// and no route is requested.
void TransitionLevelModel::Move(const Nodus::GuidEx& id) {
    // Empty is also what the finders return for a miss, so it cannot serve as a destination.
    if (id == Nodus::GuidEx::Empty) {
        LogFailure("Destination is empty", this);
        return;
    }
    Core::Gameplay::Level& level = LevelOf(*this);
    const Core::LevelsDefines* catalogue = level.Services().RequireDefinitions().LevelsDefines;
    if (catalogue == nullptr) throw Nodus::NullReferenceException();
    // FindDoor returns the level's id, not the door's, so the door id is passed on beside it. The
    // level branch passes an empty door instead, leaving the choice of entrance open.
    if (const Nodus::GuidEx byDoor = FindDoor(*catalogue, id); byDoor != Nodus::GuidEx::Empty) {
        level.GoToLevelWhenLevelIsCompleted(byDoor, id);
    } else if (const Nodus::GuidEx byLevel = FindLevel(*catalogue, id); byLevel != Nodus::GuidEx::Empty) {
        level.GoToLevelWhenLevelIsCompleted(byLevel, Nodus::GuidEx::Empty);
    } else {
        LogFailure("Unable to find level or door with id: " + id.ToString(), this);
    }
}

void TransitionLevelModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    // The handler needs the port's argument, so it is subscribed in code. The lambda holds this,
    // which is why OnManagedDisable has to unsubscribe it.
    mSetHandler.Subscribe(SetPort, [this](const Common::PortArgument& argument) { OnHighSetPort(argument); });
}

void TransitionLevelModel::OnManagedDisable() {
    mSetHandler.Unsubscribe();
    Primary::OnManagedDisable();
}

void TransitionLevelModel::Declare(ClassTable& table) {
    table.Class<TransitionLevelModel, Common::PositionedModel>("TransitionLevelModel")
        .Field("SetPort", &TransitionLevelModel::SetPort)
        .Field("ExecutePort", &TransitionLevelModel::ExecutePort)
        .Field("mDestination", &TransitionLevelModel::mDestination)
        .Port("OnHighExecutePort", &TransitionLevelModel::OnHighExecutePort);
}

DoorModelEx* StartLevelModel::FindEntrance() const {
    if (World() == nullptr) return nullptr;
    std::vector<DoorModelEx*> doors;
    World()->GetObjects(doors);
    // The ids form the outer loop, so the stored door wins wherever it stands in the list. With
    // doors B then A, a stored id of A and an own id of B, the result is A.
    for (const Nodus::GuidEx* wanted : {&mNextDoorId, &mDoorId}) {
        // Doors nobody names also hold an empty id, so an unset id would otherwise match the first
        // of them.
        if (*wanted == Nodus::GuidEx::Empty) continue;
        for (DoorModelEx* door : doors)
            if (door->GetDoorId() == *wanted) return door;
    }
    return nullptr;
}

void StartLevelModel::StartFade() {
    if (Core::Gameplay::IScreenFade* darkness = DarknessOf(*this)) {
        darkness->SetChangingSpeed(1.0f);
        darkness->BackToTheLight(true);
    }
    // The countdown starts even when the level has no fade, so LightPort is still signalled.
    mTimer = TimeOfProcess;
    AddFixedUpdateToList();
}

void StartLevelModel::OnHighDoorPort() {
    // The flag is shared with OnHighNonePort and neither enabling nor disabling clears it, so one
    // object starts the level once.
    if (mBlock) return;
    mBlock = true;
    if (DoorModelEx* door = FindEntrance()) {
        if (door->FastOpenPort != nullptr) door->FastOpenPort->Execute();
        // World() cannot be null here, since FindEntrance finds no door without one.
        HeroMisc::HeroModel* hero = World()->Hero();
        if (hero != nullptr && hero->InteractionPart != nullptr)
            hero->StartRoutine(hero->InteractionPart->WentOutTheDoor(*door));
    } else {
        Host::LogError("Unable to find level door");
    }
    // Runs without a door too; otherwise the screen would stay in the dark set on enable and
    // LightPort would never fire.
    StartFade();
}

// Starts the level without a door or hero walk. Only a Bool param holding false skips the
// countdown and signals LightPort at once; no param, another type or true all take the timed way.
void StartLevelModel::OnHighNonePort(const Common::PortArgument& argument) {
    if (mBlock) return;
    mBlock = true;
    const auto* param = std::get_if<Nodus::Param>(&argument);
    if (param != nullptr && param->Type() == Nodus::ParamType::Bool && !Nodus::Param::GetBool(*param)) {
        if (Core::Gameplay::IScreenFade* darkness = DarknessOf(*this)) darkness->BackToTheLight(false);
        if (LightPort != nullptr) LightPort->Execute();
        return;
    }
    StartFade();
}

void StartLevelModel::ManagedFixedUpdate() {
    // Clamped at zero, and the check below allows for rounding left by repeated subtraction. With
    // a step of 0.25, the timer goes 0.75, 0.5, 0.25, 0 and LightPort fires on the fourth update.
    mTimer = std::max(0.0f, mTimer - Nodus::Step::DeltaTime);
    if (std::fabs(mTimer) < Nodus::Math::FloatError) {
        // Leaves the update list before signalling, as the timer stays at zero and would fire
        // LightPort again on the next step.
        RemoveFixedUpdateFromList();
        if (LightPort != nullptr) LightPort->Execute();
    }
}

void StartLevelModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    // Read once on enabling, so a next door stored later does not change which entrance this start
    // uses.
    mNextDoorId = Game().Progress().GetNextDoor();
    mNoneHandler.Subscribe(NonePort, [this](const Common::PortArgument& argument) { OnHighNonePort(argument); });
    if (Core::Gameplay::IScreenFade* darkness = DarknessOf(*this)) darkness->PlungeIntoDarkness(false);
}

void StartLevelModel::OnManagedDisable() {
    mNoneHandler.Unsubscribe();
    Primary::OnManagedDisable();
}

// NonePort is listed as a field but has no port handler here, because OnManagedEnable subscribes
// OnHighNonePort with its argument.
void StartLevelModel::Declare(ClassTable& table) {
    table.Class<StartLevelModel, Common::PositionedModel>("StartLevelModel")
        .Field("mDoorId", &StartLevelModel::mDoorId)
        .Field("DoorPort", &StartLevelModel::DoorPort)
        .Field("NonePort", &StartLevelModel::NonePort)
        .Field("LightPort", &StartLevelModel::LightPort)
        .Port("OnHighDoorPort", &StartLevelModel::OnHighDoorPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Portals
