/*
 * Switches a gas burner on and off through its ports or ChangeWorkState, and burns its takers
 * while it is on. IsWork is always set before OnWorkStateChanged is raised, so listeners read the
 * new state.
 */
#include "game/levelobjects/models/static/hazards/BurnerModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "host/content/ClassTableFields.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void BurnerModel::SetOrientation(const Nodus::Orientation2& orientation) {
    // The base goes first, so that the rebuild below works from the new orientation.
    HazardModel::SetOrientation(orientation);
    RebuildDependencies();
}

void BurnerModel::OnHighOnPort() {
    if (IsWork) return;
    IsWork = true;
    OnWorkStateChanged.Raise();
}

void BurnerModel::OnHighOffPort() {
    if (!IsWork) return;
    IsWork = false;
    OnWorkStateChanged.Raise();
}

// Needs no guard like the other two ports, since a toggle is always a change.
void BurnerModel::OnHighChangePort() {
    IsWork = !IsWork;
    OnWorkStateChanged.Raise();
}

void BurnerModel::ChangeWorkState(bool value) {
    if (IsWork == value) return;
    IsWork = value;
    OnWorkStateChanged.Raise();
}

void BurnerModel::Hit() {
    // The flag is checked at each hit, so a taker already in the box burns once the burner is
    // switched on, without having to enter again. With Damage 1, a step of 0.02 would deal 0.02.
    if (IsWork) mDamageTakers.Deal(Common::DamageType::Fire, Damage * Nodus::Step::DeltaTime, this);
}

void BurnerModel::Declare(ClassTable& table) {
    table.Class<BurnerModel, Common::PositionedModel>("BurnerModel")
        .Mark(Common::KillerMarks::Burner)
        .Field("Damage", &BurnerModel::Damage)
        .Field("OnPort", &BurnerModel::OnPort)
        .Field("OffPort", &BurnerModel::OffPort)
        .Field("ChangePort", &BurnerModel::ChangePort)
        .Field("IsWork", &BurnerModel::IsWork)
        .Port("OnHighOnPort", &BurnerModel::OnHighOnPort)
        .Port("OnHighOffPort", &BurnerModel::OnHighOffPort)
        .Port("OnHighChangePort", &BurnerModel::OnHighChangePort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
