/*
 * Switches the wires on and off through their ports and, while they are on, turns the base class's
 * per-step call into electrical damage. The three port handlers write the shared IsWork flag and
 * Hit reads it, so a switch takes effect at the next Hit without touching the trigger or the list
 * of takers.
 */
#include "game/levelobjects/models/static/hazards/DamagedWiresModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "host/content/ClassTableFields.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void DamagedWiresModel::HighOnPort() {
    IsWork = true;
    OnEnableStateChanged.Raise();
}

void DamagedWiresModel::HighOffPort() {
    IsWork = false;
    OnEnableStateChanged.Raise();
}

void DamagedWiresModel::HighChangePort() {
    IsWork = !IsWork;
    OnEnableStateChanged.Raise();
}

void DamagedWiresModel::Hit() {
    // Hit still runs while the wires are off, so the flag is tested here. Scaling by the step
    // keeps the rate: a 0.02 s step deals 0.02.
    if (IsWork) mDamageTakers.Deal(Common::DamageType::Electrical, Rate * Nodus::Step::DeltaTime, this);
}

void DamagedWiresModel::Declare(ClassTable& table) {
    table.Class<DamagedWiresModel, Common::PositionedModel>("DamagedWiresModel")
        .Mark(Common::KillerMarks::Cable)
        .Field("OnPort", &DamagedWiresModel::OnPort)
        .Field("OffPort", &DamagedWiresModel::OffPort)
        .Field("ChangePort", &DamagedWiresModel::ChangePort)
        .Field("Damage", &DamagedWiresModel::Damage)
        .Field("IsWork", &DamagedWiresModel::IsWork)
        .Port("HighOnPort", &DamagedWiresModel::HighOnPort)
        .Port("HighOffPort", &DamagedWiresModel::HighOffPort)
        .Port("HighChangePort", &DamagedWiresModel::HighChangePort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
