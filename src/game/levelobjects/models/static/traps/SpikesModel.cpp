/*
 * Ties the spikes to their machine: it fetches the two timing values after the base has built the
 * machine, and declares the methods the machine's states call by name.
 */
#include "game/levelobjects/models/static/traps/SpikesModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "host/content/ClassTableFields.h"
#include "nodus/statemachine/scene/ISmMachine.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

Nodus::Bounds2f SpikesModel::BodyBox() const {
    const Nodus::Bounds2f box = LocalBounds();
    // A box from 0 to 1 in height gives a body from 0 to 0.5. The trigger keeps the full height,
    // so something resting on the body still overlaps it.
    return {box.MinX, box.MinY, box.MaxX, box.MaxY - box.Height() * 0.5f};
}

void SpikesModel::OnManagedEnable() {
    SnareModel::OnManagedEnable();
    AttackTime = &Machine().GetFloat("AttackTime");
    ReloadTime = &Machine().GetFloat("ReloadTime");
}

void SpikesModel::OnManagedDisable() {
    // Cleared before the base call, which destroys the machine these point into.
    AttackTime = nullptr;
    ReloadTime = nullptr;
    SnareModel::OnManagedDisable();
}

void SpikesModel::Declare(ClassTable& table) {
    table.Class<SpikesModel, SnareModel>("SpikesModel")
        .Mark(Common::KillerMarks::Spikes)
        .Method("IdleOnEnter", &SpikesModel::IdleOnEnter)
        .Method("WaitBeforeAttackSoundOnEnter", &SpikesModel::WaitBeforeAttackSoundOnEnter)
        .Method("StartAttackOnEnter", &SpikesModel::StartAttackOnEnter)
        .Method("ReloadOnEnter", &SpikesModel::ReloadOnEnter)
        .Method("Attack", &SpikesModel::Attack);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
