/*
 * Gives the spring mob its behaviour while it is enabled: a strategy moves it on each fixed step,
 * a state machine holds its parameters, and an intake bound to that machine receives hits.
 * Enabling builds these parts in dependency order, and disabling takes them down. The class table
 * exposes DeathOnEnter by name, and that method ends the mob.
 */
#include "game/levelobjects/models/mobs/SpringModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/strategies/SpringObjectBehaviorStrategy.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/statemachine/scene/ISmMachine.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

SpringModel::SpringModel() = default;

SpringModel::~SpringModel() = default;

void SpringModel::ExternalContact(Common::IModel& toucher) {
    DealContactDamage<Common::IPhysicalDamageTaker>(toucher, Common::DamageType::Physical, mDamage, this);
}

void SpringModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mStrategy = std::make_unique<Strategies::SpringObjectBehaviorStrategy>(*this);
    mMachine = CreateObjectMachine(*this, StateMachine);
    // The intake and the strategy's own enable come after the machine is made, so both start with
    // it in place.
    mIntake.Bind(*mMachine);
    mMachine->GetFloat("MoveSpeed", mMoveSpeed);
    mStrategy->OnManagedEnable();
    AddFixedUpdateToList();
}

void SpringModel::OnManagedDisable() {
    if (mStrategy) mStrategy->OnManagedDisable();
    mStrategy.reset();
    Primary::OnManagedDisable();
    // The intake lets go of the machine before it is disposed, so it is never left bound to a dead
    // one.
    mIntake.Release();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
}

void SpringModel::ManagedFixedUpdate() {
    if (mStrategy) mStrategy->ManagedFixedUpdate();
}

void SpringModel::DeathOnEnter() {
    Die(*this);
}

void SpringModel::Declare(ClassTable& table) {
    table.Class<SpringModel, Common::PhysicalModel>("SpringModel")
        .Field("StateMachine", &SpringModel::StateMachine)
        .Field("mMoveSpeed", &SpringModel::mMoveSpeed)
        .Method("DeathOnEnter", &SpringModel::DeathOnEnter)
        .Mark(MobMark);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
