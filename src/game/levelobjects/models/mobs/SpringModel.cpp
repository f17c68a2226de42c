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

void SpringModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mStrategy = std::make_unique<Strategies::SpringObjectBehaviorStrategy>(*this);
    mMachine = CreateObjectMachine(*this, StateMachine);
    mMachine->GetFloat("MoveSpeed", mMoveSpeed);
    mStrategy->OnManagedEnable();
    AddFixedUpdateToList();
}

void SpringModel::OnManagedDisable() {
    if (mStrategy) mStrategy->OnManagedDisable();
    mStrategy.reset();
    Primary::OnManagedDisable();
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
