#include "game/levelobjects/models/mobs/MagnetModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/mobs/MobCompensators.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/strategies/MagnetStrategy.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

MagnetModel::MagnetModel() : mFilter(std::make_unique<MagnetCompensator>()) {}

MagnetModel::~MagnetModel() = default;

bool MagnetModel::IsFlying() const {
    return mStrategy && mStrategy->IsFlying();
}

float MagnetModel::MovingSpeed() const {
    return mMoveSpeed != nullptr ? mMoveSpeed->Get() : mStartupMoveSpeed;
}

Nodus::Flip2 MagnetModel::MovingDirection() const {
    return mStrategy ? mStrategy->MovingDirection() : mOrientation.Flip;
}

Nodus::Rotation2 MagnetModel::StickingOrientation() const {
    return mStrategy ? mStrategy->StickingOrientation() : mOrientation.Rotation;
}

void MagnetModel::CreateBody() {
    if (mBody != nullptr) return;
    if (World() == nullptr || World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    mBody = World()->PxScene()->CreateCompensator(LocalBounds(), Position(), mOrientation, mFilter.get(),
                                                  Layer(), this);
}

void MagnetModel::OnManagedEnable() {
    if (!mOrientationSet) mOrientation = PositionedModel::Orientation();
    Primary::OnManagedEnable();
    mMachine = CreateObjectMachine(*this, StateMachine);
    mMoveSpeed = &mMachine->GetFloat("MoveSpeed", mStartupMoveSpeed);
    mStrategy = std::make_unique<Strategies::MagnetStrategy>(*this);
    mStrategy->OnManagedEnable();
    AddFixedUpdateToList();
}

void MagnetModel::OnManagedDisable() {
    if (mStrategy) mStrategy->OnManagedDisable();
    mStrategy.reset();
    Primary::OnManagedDisable();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    mMoveSpeed = nullptr;
}

void MagnetModel::ManagedFixedUpdate() {
    if (mStrategy) mStrategy->ManagedFixedUpdate();
}

void MagnetModel::ChangeDirectionOnEnter() {
    if (mStrategy) mStrategy->FlipMovingDirection();
}

void MagnetModel::DyingOnEnter() {
    OnStartDestruction.Raise(mLastTakenDamage ? &*mLastTakenDamage : nullptr);
}

void MagnetModel::DieOnEnter() {
    Die(*this);
}

void MagnetModel::Declare(ClassTable& table) {
    table.Class<MagnetModel, Common::PhysicalModel>("MagnetModel")
        .Mark(Common::KillerMarks::Magnet)
        .Field("StateMachine", &MagnetModel::StateMachine)
        .Field("mStartupMoveSpeed", &MagnetModel::mStartupMoveSpeed)
        .Method("ChangeDirectionOnEnter", &MagnetModel::ChangeDirectionOnEnter)
        .Method("DyingOnEnter", &MagnetModel::DyingOnEnter)
        .Method("DieOnEnter", &MagnetModel::DieOnEnter)
        .Mark(MobMark);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
