/*
 * Implements a repairable object whose result is kept in the progress, together with two concrete
 * kinds, the pump and the reducer. RepairModel holds the shared flow (cost lookup, timed repair,
 * state event, trigger) and asks virtual methods for the ids; the derived classes supply nothing
 * but those ids and their table entry. The base versions of these methods throw, so RepairModel
 * works fully only through a derived class.
 */
#include "game/levelobjects/models/static/interactive/RepairModel.h"
#include "game/core/GameContext.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefinesProgress.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/RepairDefines.h"
#include "game/core/gameplay/Level.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

namespace Progress = Core::CMDefines::Progress;

// Looks the cost up afresh on each call, in the repair definitions of the current level, under the
// id of the concrete class. It throws if there is no level or no repair definitions, so it is to
// be called only while the model belongs to a level.
std::int32_t RepairModel::GetRepairCost() const {
    if (Level() == nullptr) throw Nodus::NullReferenceException();
    const Core::RepairDefines* repairs = Level()->Services().RequireDefinitions().RepairDefines;
    if (repairs == nullptr) throw Nodus::NullReferenceException();
    return repairs->Get(GetDefinitionId()).Cost;
}

// Has to be overridden, as do the two methods below: GetRepairCost depends on this one and Repair
// on GetStatusName.
Nodus::GuidEx RepairModel::GetDefinitionId() const {
    throw Nodus::NotImplementedException();
}

Nodus::GuidEx RepairModel::GetStatusName() const {
    throw Nodus::NotImplementedException();
}

Nodus::GuidEx RepairModel::GetRepairName() const {
    throw Nodus::NotImplementedException();
}

// Changes the model and tells its listeners but does not write the progress. The event is raised
// even if the state is the same as before.
void RepairModel::SetState(Core::RepairState state) {
    mRepairState = state;
    OnWorkStateChanged.Raise(state);
}

// A coroutine that waits RepairTime seconds between the start event and the result. It neither
// checks nor charges the cost, so that belongs to the caller.
Host::Routine RepairModel::Repair() {
    OnStartRepair.Raise();
    co_await Host::WaitForSeconds{RepairTime};
    // Writes the progress only; mRepairState is not touched here and changes through SetState. The
    // status id is asked for after the wait, not before it.
    Game().Progress().SetRepairState(GetStatusName(), Core::RepairState::Works);
}

void RepairModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mTrigger.Create(*this, *this);
}

void RepairModel::OnManagedDisable() {
    // Taken down before the base part, the reverse of enabling.
    mTrigger.Destroy(*this);
    Primary::OnManagedDisable();
}

void RepairModel::Declare(ClassTable& table) {
    table.Class<RepairModel, Common::PositionedModel>("RepairModel")
        .Field("InteractionAnchor", &RepairModel::InteractionAnchor)
        .Field("BrokenPort", &RepairModel::BrokenPort)
        .Field("FixPort", &RepairModel::FixPort)
        .Field("WorksPort", &RepairModel::WorksPort)
        .Field("RepairTime", &RepairModel::RepairTime)
        .Port("OnHighBrokenPort", &RepairModel::OnHighBrokenPort)
        .Port("OnHighFixPort", &RepairModel::OnHighFixPort)
        .Port("OnHighWorksPort", &RepairModel::OnHighWorksPort);
}

Nodus::GuidEx PumpModel::GetDefinitionId() const {
    return Progress::Part3::Flooding::PumpDefinitionId;
}

// The progress key under which Repair stores the finished state, so all pumps share one status.
Nodus::GuidEx PumpModel::GetStatusName() const {
    return Progress::Part3::Flooding::PumpStatus;
}

Nodus::GuidEx PumpModel::GetRepairName() const {
    return Progress::Part3::Flooding::PumpRepair;
}

void PumpModel::Declare(ClassTable& table) {
    // Adds no members of its own; the ports, the anchor and RepairTime are declared with the base
    // class.
    table.Class<PumpModel, RepairModel>("PumpModel");
}

Nodus::GuidEx ReducerModel::GetDefinitionId() const {
    return Progress::Part1::BigDoor::ReducerDefinitionId;
}

// One fixed key for the class, as with the pump: repairing one reducer marks the status that every
// reducer uses.
Nodus::GuidEx ReducerModel::GetStatusName() const {
    return Progress::Part1::BigDoor::ReducerStatus;
}

Nodus::GuidEx ReducerModel::GetRepairName() const {
    return Progress::Part1::BigDoor::ReducerRepair;
}

void ReducerModel::Declare(ClassTable& table) {
    table.Class<ReducerModel, RepairModel>("ReducerModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
