/*
 * Flies a body under a state machine: enabling the model creates the machine and caches pointers
 * to its variables, and the machine's callbacks then search, hit, move and turn through those
 * pointers. A search writes its findings into the variables, and a hit looks along the same strip
 * again for its target. A turn takes two steps, a requested flip written to the machine first and
 * the orientation changed by a later callback. Incoming damage goes to the intake, which is bound
 * to the same machine, so nothing cached from it may be used once disabling has disposed it.
 */
#include "game/levelobjects/models/mobs/CopterModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "game/levelobjects/models/mobs/IDefaultAttacked.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/base/ConversionGeometry.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

CopterModel::CopterModel() = default;

CopterModel::~CopterModel() = default;

Nodus::Direction2 CopterModel::Facing() const {
    return Nodus::Conversion::ToDirection(Nodus::Direction2::Right, Orientation());
}

Nodus::Bounds2f CopterModel::StripAhead(float depth) const {
    return Nodus::Conversion::ToBounds2f(mBody != nullptr ? mBody->GlobalBounds : Bounds(), Facing(), depth);
}

std::int32_t CopterModel::CurrentFlip() const {
    return mCurrentFlipValue != nullptr ? mCurrentFlipValue->Get() : 0;
}

float CopterModel::CurrentDirection() const {
    return mCurrentDirectionValue != nullptr ? mCurrentDirectionValue->Get() : 0.0f;
}

// The template argument selects who can be hurt, here physical takers, while the damage itself is
// sent as Virus, so the two need not match.
void CopterModel::ExternalContact(Common::IModel& toucher) {
    DealContactDamage<Common::IPhysicalDamageTaker>(toucher, Common::DamageType::Virus, mDamage, this);
}

// The base is enabled first, then the machine is made, since every pointer below refers to a
// variable it owns. The editor speed and the present flip are handed over here; SetMoveSpeed
// writes only the field, not the machine's variable.
void CopterModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mMachine = CreateObjectMachine(*this, StateMachine);
    DefaultAttackedInAreaHit = &mMachine->GetBool("DefaultAttackedInAreaHit");
    Obstacle = &mMachine->GetBool("Obstacle");
    CheckDistance = &mMachine->GetFloat("CheckDistance");
    mCurrentDirectionValue = &mMachine->GetFloat("CurrentDirection");
    MoveSpeed = &mMachine->GetFloat("MoveSpeed", mMoveSpeed);
    mCurrentFlipValue = &mMachine->GetInt("CurrentFlip", static_cast<std::int32_t>(Orientation().Flip));
    mIntake.Bind(*mMachine);
    mIntake.Route(*mMachine, Common::DamageType::Electrical, "ElectricalDamage");
    mIntake.Route(*mMachine, Common::DamageType::Fire, "FireDamage");
}

// The intake lets go before the machine it is bound to is disposed. Clearing the pointers
// afterwards is what turns later callbacks into no-ops and lets the getters fall back to 0.
void CopterModel::OnManagedDisable() {
    Primary::OnManagedDisable();
    mIntake.Release();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    DefaultAttackedInAreaHit = Obstacle = nullptr;
    CheckDistance = MoveSpeed = nullptr;
    mCurrentDirectionValue = nullptr;
    mCurrentFlipValue = nullptr;
}

void CopterModel::TakeFlip(Nodus::Flip2 flip) {
    const Nodus::Orientation2 now = Orientation();
    SetOrientation(Nodus::Orientation2(now.Rotation, flip));
}

// Only asks for the turn: a mirrored copter writes 0, an unmirrored one 1. The orientation, and
// with it the facing, stays as it was until one of the RotationFlip callbacks runs.
void CopterModel::ChangeDirectionOnEnter() {
    if (mCurrentFlipValue == nullptr) return;
    mCurrentFlipValue->Set(Orientation().Flip == Nodus::Flip2::Yes ? 0 : 1);
}

void CopterModel::RotationFlipNoOnExit() {
    TakeFlip(Nodus::Flip2::No);
}

void CopterModel::RotationFlipYesOnExit() {
    TakeFlip(Nodus::Flip2::Yes);
}

IDefaultAttacked* CopterModel::NearestAhead(Nodus::Physics::PxFilter* filter) const {
    if (mBody == nullptr || CheckDistance == nullptr || World() == nullptr || World()->PxScene() == nullptr)
        return nullptr;
    return World()->PxScene()->GetNearest<IDefaultAttacked>(StripAhead(CheckDistance->Get()), Facing(), filter);
}

// Whatever the body touches on its facing side counts as an obstacle, and the strip is searched
// only when there is one. The result is set to false first, so a target found by an earlier search
// does not linger.
void CopterModel::DefaultAttackedSearch() {
    if (Obstacle == nullptr || DefaultAttackedInAreaHit == nullptr) return;
    Obstacle->Set(mBody != nullptr && mBody->GetGlobalHit(Facing()));
    DefaultAttackedInAreaHit->Set(false);
    if (Obstacle->Get()) DefaultAttackedInAreaHit->Set(NearestAhead(nullptr) != nullptr);
}

// Searches afresh, limited to the Body layer, instead of reusing the search result, which keeps
// only a yes or no. With no target the cast gives null and nothing is dealt, as with a target that
// takes no damage.
void CopterModel::Hit() {
    IDefaultAttacked* target =
        NearestAhead(Nodus::Physics::PxFilter::LayersFilter().Set(Nodus::Physics::PxLayer::Body));
    if (auto* taker = dynamic_cast<Common::IDamageTaker*>(target))
        taker->TakeDamage(Common::DamageSourceInfo(Common::DamageType::Physical, mDamage, this));
}

// The speed is laid along the local x axis and then turned by the orientation: 4 gives (4, 0) for
// an unturned, unmirrored copter and (-4, 0) once mirrored.
void CopterModel::MoveOnUpdate() {
    if (mBody == nullptr || MoveSpeed == nullptr) return;
    mBody->AddGlobalSpeed(Nodus::Conversion::ToVector2f(Nodus::Vector2f(MoveSpeed->Get(), 0.0f), Orientation()));
    UpdatePosition();
}

void CopterModel::Death() {
    Die(*this);
}

// Members are registered under string names, so renaming one in the class does not rename it here.
void CopterModel::Declare(ClassTable& table) {
    table.Class<CopterModel, Common::PhysicalModel>("CopterModel")
        .Mark(Common::KillerMarks::Copter)
        .Field("StateMachine", &CopterModel::StateMachine)
        .Field("mMoveSpeed", &CopterModel::mMoveSpeed)
        .Method("ChangeDirectionOnEnter", &CopterModel::ChangeDirectionOnEnter)
        .Method("RotationOnEnter", &CopterModel::RotationOnEnter)
        .Method("RotationOnUpdate", &CopterModel::RotationOnUpdate)
        .Method("RotationOnExit", &CopterModel::RotationOnExit)
        .Method("RotationFlipNoOnExit", &CopterModel::RotationFlipNoOnExit)
        .Method("RotationFlipYesOnExit", &CopterModel::RotationFlipYesOnExit)
        .Method("DefaultAttackedSearch", &CopterModel::DefaultAttackedSearch)
        .Method("Hit", &CopterModel::Hit)
        .Method("MoveOnUpdate", &CopterModel::MoveOnUpdate)
        .Method("Death", &CopterModel::Death)
        .Mark(MobMark);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
