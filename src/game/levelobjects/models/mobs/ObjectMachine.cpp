/*
 * Builds, runs down and disposes of the state machines that level objects use, and holds the small
 * steps their dying and hit tests share. Creation needs a level with a machine scene and a
 * definition; a fault in the definition is reported as a content error and still reaches the
 * caller as an exception. StartDying takes a mob's body away and Die then hands the object to its
 * level for destruction.
 */
#include "game/levelobjects/models/mobs/ObjectMachine.h"

#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/Model.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "host/content/PathReferences.h"
#include "host/content/Resources.h"
#include "host/content/TextAsset.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"

#include <fmt/core.h>

#include <exception>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

std::unique_ptr<Nodus::StateMachine::ISmMachine> CreateObjectMachine(Common::Model& model,
                                                                     const Host::TextAsset* definition) {
    Core::Gameplay::LevelWorld* world = model.World();
    // A missing level or machine scene is thrown without a content report, since the definition
    // has no part in it.
    if (world == nullptr || world->SmScene() == nullptr) throw Nodus::NullReferenceException();
    // The definition is content: what it lacks or says wrong is the level's fault, not the object's code.
    if (definition == nullptr) {
        Host::ReportContentError(fmt::format("object '{}': no state machine definition is given",
                                             Host::PathReferences::PathOf(model.sceneObject())));
        throw Nodus::NullReferenceException();
    }
    try {
        return world->SmScene()->CreateMachine(model, model.GetObjectName(), definition->text());
    } catch (const std::exception& e) {
        Host::ReportContentError(fmt::format("{}: object '{}': the state machine cannot be made: {}",
                                             definition->path(),
                                             Host::PathReferences::PathOf(model.sceneObject()), e.what()));
        // Rethrows the same exception with its own type, so the report adds to the failure and
        // does not replace it.
        throw;
    }
}

void StartDying(Common::PhysicalModel& mob, Nodus::Event<const Common::DamageSourceInfo*>& onStartDestruction,
                const Common::DamageSourceInfo* lastTakenDamage) {
    mob.ManualDestroyBody();
    onStartDestruction.Raise(lastTakenDamage);
}

void Die(Common::Model& model) {
    // An object that is in no level is left as it is.
    if (Core::Gameplay::LevelWorld* world = model.World()) world->DestroyObject(&model);
}

void ReleaseMachine(std::unique_ptr<Nodus::StateMachine::ISmMachine>& machine) {
    // Disposed while the handle still owns it. The handle is empty afterwards, so a second call
    // does nothing.
    if (machine) machine->Dispose();
    machine.reset();
}

bool BoxAheadMeets(const Common::PositionedModel& mob, const Nodus::Bounds2f& localBox,
                   const Nodus::Bounds2f& world) {
    // The local box is turned and moved into world space first, because the two boxes can only be
    // compared in one frame.
    return Nodus::Bounds2f::Intersects(
        Nodus::Conversion::ToBounds2f(localBox, mob.Position(), mob.Orientation()), world);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
