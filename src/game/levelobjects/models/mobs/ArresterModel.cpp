/*
 * Turns port signals into shots of a state machine and the machine's states back into port
 * signals. The high and low port handlers only set two machine flags; the machine decides when to
 * call back the OnEnter methods, which fire the out-ports, and the OnUpdate methods, which both
 * shoot through ShotFrom. Enabling creates the wall body and the machine, and disabling takes both
 * down, so the cached flag pointers hold only between the two. Binding checks what the discharger
 * stands on and throws if the level is built wrongly.
 */
#include "game/levelobjects/models/mobs/ArresterModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/bullets/ShotRecord.h"
#include "game/levelobjects/models/bullets/WanderingChargeData.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/mobs/IIndestructible.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "host/core/Transform.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

namespace {

// An out-port left unset is skipped, so a discharger may be wired up only in part.
void ArresterSignal(Common::OutPort* port) {
    if (port != nullptr) port->Execute();
}

// The flags are null before enabling and after disabling, so a port signal that comes then is
// dropped and not replayed later.
void ArresterSet(Nodus::StateMachine::SmBool* parameter, bool value) {
    if (parameter != nullptr) parameter->Set(value);
}

} // namespace

ArresterModel::ArresterModel() = default;

ArresterModel::~ArresterModel() = default;

void ArresterModel::OnHighShotLeftPort() {
    ArresterSet(ShotLeft, true);
}

void ArresterModel::OnLowShotLeftPort() {
    ArresterSet(ShotLeft, false);
}

void ArresterModel::OnHighShotRightPort() {
    ArresterSet(ShotRight, true);
}

void ArresterModel::OnLowShotRightPort() {
    ArresterSet(ShotRight, false);
}

void ArresterModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mBase = Static::SceneOf(*this).CreateBody(LocalBounds(), Position(), Orientation(),
                                              Nodus::Physics::PxLayer::Walls, this);
    mMachine = CreateObjectMachine(*this, StateMachine);
    // Both pointers refer to cells inside the machine, which owns them; they must be fetched again
    // for each new machine.
    ShotLeft = &mMachine->GetBool("ShotLeft");
    ShotRight = &mMachine->GetBool("ShotRight");
}

void ArresterModel::OnManagedDisable() {
    // At teardown the world or its scene may already be gone; then only the pointer is dropped.
    if (World() != nullptr && World()->PxScene() != nullptr) World()->PxScene()->DestroyBody(mBase);
    mBase = nullptr;
    Primary::OnManagedDisable();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    // The cells went with the machine, so late port signals must find null here.
    ShotLeft = ShotRight = nullptr;
}

void ArresterModel::Binding() {
    Primary::Binding();
    const Nodus::Bounds2f box = LocalBounds();
    // The strip is built in local space and then turned with the discharger, so it lies under its
    // foot at any rotation. With a local MinY of -0.5 it runs from -0.625 to -0.5.
    const Nodus::Bounds2f strip = Nodus::Conversion::ToBounds2f(
        Nodus::Bounds2f(box.MinX, box.MinY - BaseDepth, box.MaxX, box.MinY), Position(), Orientation());
    const auto& walls = Static::SceneOf(*this).AreaCast(
        strip, Nodus::Physics::PxFilter::LayersFilter().Set(Nodus::Physics::PxLayer::Walls));
    if (walls.empty()) throw Nodus::Exception("no base found for arrester 1");
    // Two wall bodies side by side under the foot count as two bases, even if they look like one
    // floor.
    if (walls.size() > 1) throw Nodus::Exception("more than 1 base found for the arrester");
    // A wall body with no object fails as well, since dynamic_cast of null gives null.
    if (dynamic_cast<const IIndestructible*>(walls.front()->Object) == nullptr)
        throw Nodus::Exception("there can only be an indestructible object for the arrester base");
}

void ArresterModel::ChargedOnEnter() {
    ArresterSignal(ChargedPort);
}

void ArresterModel::LeftChargedOnEnter() {
    ArresterSignal(LeftChargedPort);
}

void ArresterModel::RightChargedOnEnter() {
    ArresterSignal(RightChargedPort);
}

void ArresterModel::DischargedOnEnter() {
    ArresterSignal(DischargedPort);
}

void ArresterModel::LeftShotOnUpdate() {
    const Nodus::Orientation2 orientation = Orientation();
    // The rotation stays and only the flip is reversed, so a discharger that is itself flipped
    // fires its left charge unflipped.
    ShotFrom(LeftDischargePoint,
             {orientation.Rotation, orientation.Flip == Nodus::Flip2::No ? Nodus::Flip2::Yes : Nodus::Flip2::No});
}

void ArresterModel::RightShotOnUpdate() {
    ShotFrom(RightDischargePoint, Orientation());
}

// Makes one charge per call and keeps no timer, so the rate of fire rests with the machine. Speed,
// damage and lifetime are read at the shot, so a setter called between two shots changes only the
// later one.
void ArresterModel::ShotFrom(const Host::Transform* point, const Nodus::Orientation2& orientation) {
    if (point == nullptr) throw Nodus::NullReferenceException();
    const Host::Vector3 at = point->position();
    auto data = Bullets::ShotRecord<Bullets::WanderingChargeData>(*this, {at.x, at.y}, orientation);
    data->SetMoveSpeed(mMoveSpeed);
    data->SetShotDamage(mShotDamage);
    data->SetLifetime(mLifetime);
    // The record is moved away here, so everything must be set on it before this call.
    Bullets::Fire(*this, BulletTemplate, std::move(data));
}

void ArresterModel::Declare(ClassTable& table) {
    table.Class<ArresterModel, Common::PositionedModel>("ArresterModel")
        .Field("StateMachine", &ArresterModel::StateMachine)
        .Field("ShotLeftPort", &ArresterModel::ShotLeftPort)
        .Field("ShotRightPort", &ArresterModel::ShotRightPort)
        .Field("mMoveSpeed", &ArresterModel::mMoveSpeed)
        .Field("mShotDamage", &ArresterModel::mShotDamage)
        .Field("mLifetime", &ArresterModel::mLifetime)
        .Field("LeftDischargePoint", &ArresterModel::LeftDischargePoint)
        .Field("RightDischargePoint", &ArresterModel::RightDischargePoint)
        .Field("BulletTemplate", &ArresterModel::BulletTemplate)
        .Field("ChargedPort", &ArresterModel::ChargedPort)
        .Field("LeftChargedPort", &ArresterModel::LeftChargedPort)
        .Field("RightChargedPort", &ArresterModel::RightChargedPort)
        .Field("DischargedPort", &ArresterModel::DischargedPort)
        .Field("mLabel", &ArresterModel::mLabel)
        .Port("OnHighShotLeftPort", &ArresterModel::OnHighShotLeftPort)
        .Port("OnLowShotLeftPort", &ArresterModel::OnLowShotLeftPort)
        .Port("OnHighShotRightPort", &ArresterModel::OnHighShotRightPort)
        .Port("OnLowShotRightPort", &ArresterModel::OnLowShotRightPort)
        .Method("ChargedOnEnter", &ArresterModel::ChargedOnEnter)
        .Method("LeftChargedOnEnter", &ArresterModel::LeftChargedOnEnter)
        .Method("RightChargedOnEnter", &ArresterModel::RightChargedOnEnter)
        .Method("DischargedOnEnter", &ArresterModel::DischargedOnEnter)
        .Method("BeginLeftShot", &ArresterModel::BeginLeftShot)
        .Method("BeginRightShot", &ArresterModel::BeginRightShot)
        .Method("LeftShotOnUpdate", &ArresterModel::LeftShotOnUpdate)
        .Method("RightShotOnUpdate", &ArresterModel::RightShotOnUpdate)
        .Mark(MobMark);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
