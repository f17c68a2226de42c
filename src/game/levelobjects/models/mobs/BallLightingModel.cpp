#include "game/levelobjects/models/mobs/BallLightingModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/mobs/MobCompensators.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/strategies/BallLightingStrategy.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

BallLightingModel::BallLightingModel()
    : mFilter(std::make_unique<BallLightingCompensator>()),
      mMoveSpeed(Core::CMDefines::MobsSettings::BallLighting::DefaultMoveSpeed) {}

BallLightingModel::~BallLightingModel() = default;

bool BallLightingModel::IsFlying() const {
    return mStrategy && mStrategy->IsFlying();
}

void BallLightingModel::CreateBody() {
    if (mBody != nullptr) return;
    if (World() == nullptr || World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    mBody = World()->PxScene()->CreateCompensator(LocalBounds(), Position(), Orientation(), mFilter.get(),
                                                  Layer(), this);
}

void BallLightingModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mMachine = CreateObjectMachine(*this, StateMachine);
    mMachine->GetFloat("MoveSpeed", mMoveSpeed);
    mStrategy = std::make_unique<Strategies::BallLightingStrategy>(*this);
    mStrategy->OnManagedEnable();
    mOrientationChanged = mStrategy->OnOrientationChanged.Subscribe([this] {
        SetOrientation(mStrategy->Orientation());
        OnOrientationChanged.Raise();
    });
    AddFixedUpdateToList();
}

void BallLightingModel::OnManagedDisable() {
    mOrientationChanged.Reset();
    if (mStrategy) {
        mStrategy->OnManagedDisable();
        mStrategy.reset();
    }
    Primary::OnManagedDisable();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
}

void BallLightingModel::ManagedFixedUpdate() {
    if (mStrategy) mStrategy->ManagedFixedUpdate();
}

void BallLightingModel::DyingOnEnter() {
    RemoveFixedUpdateFromList();
    ManualDestroyBody();
    OnStartDestruction.Raise(mLastTakenDamage ? &*mLastTakenDamage : nullptr);
}

void BallLightingModel::DieOnEnter() {
    Die(*this);
}

void BallLightingModel::Declare(ClassTable& table) {
    table.Class<BallLightingModel, Common::PhysicalModel>("BallLightingModel")
        .Mark(Common::KillerMarks::BallLighting)
        .Field("StateMachine", &BallLightingModel::StateMachine)
        .Field("mMoveSpeed", &BallLightingModel::mMoveSpeed)
        .Method("DyingOnEnter", &BallLightingModel::DyingOnEnter)
        .Method("DieOnEnter", &BallLightingModel::DieOnEnter)
        .Mark(MobMark);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
