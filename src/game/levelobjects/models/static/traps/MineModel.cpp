/*
 * Builds a mine on top of the snare: a low body, a delay taken from the state machine, and a blast
 * that deals fire damage on death. SnareModel does the shared work, and the overrides here add to
 * it.
 */
#include "game/levelobjects/models/static/traps/MineModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/views/HazardViews.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

Nodus::Bounds2f MineModel::BodyBox() const {
    const Nodus::Bounds2f box = LocalBounds();
    // Keeps the full width but only the lowest 0.2 of the height: a box from -0.5 to 0.5 in Y
    // gives -0.5 to -0.3.
    return {box.MinX, box.MinY, box.MaxX, box.MinY + 0.2f};
}

void MineModel::OnManagedEnable() {
    SnareModel::OnManagedEnable();
    // Points at the machine's own value, so it is fetched after the base enable and cleared before
    // the base disable.
    WaitBefore = &Machine().GetFloat("SleepDelayTime");
}

void MineModel::OnManagedDisable() {
    WaitBefore = nullptr;
    SnareModel::OnManagedDisable();
}

void MineModel::ManagedFixedUpdate() {
    SnareModel::ManagedFixedUpdate();
    if (ViewPart != nullptr) ViewPart->ManagedFixedUpdate();
}

void MineModel::SleepDelayOnEnter() {
    OnSelfDestructionActivated.Raise();
}

void MineModel::DeathOnEnter() {
    // Without a world or scene no damage is dealt, but the explosion is still raised and the base
    // death still runs.
    if (World() != nullptr && World()->PxScene() != nullptr) {
        // A square around the mine's origin, twice BlastReach on a side, then carried into world
        // space by position and orientation.
        const Nodus::Bounds2f blast(-BlastReach, -BlastReach, BlastReach, BlastReach);
        const Nodus::Bounds2f world = Nodus::Conversion::ToBounds2f(blast, Position(), Orientation());
        const auto takers = CollectTakers(*World(), world);
        for (Common::IPhysicalDamageTaker* taker : *takers)
            taker->TakeDamage(Common::DamageSourceInfo(Common::DamageType::Fire, mDamage, this));
    }
    OnExplosion.Raise();
    // Comes last, so damage and the explosion event precede the snare's own death handling.
    SnareModel::DeathOnEnter();
}

void MineModel::Declare(ClassTable& table) {
    table.Class<MineModel, SnareModel>("MineModel")
        .Field("ViewPart", &MineModel::ViewPart)
        .Method("SleepDelayOnEnter", &MineModel::SleepDelayOnEnter)
        .Method("DeathOnEnter", &MineModel::DeathOnEnter);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
