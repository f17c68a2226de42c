/*
 * Gives the gauss walker's state machine its actions and senses. BindMachine caches pointers to
 * the machine's named values, which the callbacks then read and write until UnbindMachine clears
 * them. HeroSearch reports whether the hero is in the shooting box, ChangeDirectionOnEnter
 * requests a turn that RotationOnUpdate completes, and ShotOnUpdate creates a slug. Hits go
 * through mIntake, which passes them to the machine.
 */
#include "game/levelobjects/models/mobs/GaussModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/mobs/EyesModel.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Math.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

using Common::DamageSourceInfo;
using Common::DamageType;

GaussModel::GaussModel() = default;

GaussModel::~GaussModel() = default;

void GaussModel::TakeDamage(const DamageSourceInfo& info) {
    mIntake.Take(info);
}

void GaussModel::ExternalContact(Common::IModel& toucher) {
    // The walker passes itself as the source, so the hit can be traced back to it.
    DealContactDamage<Common::IElectricalDamageTaker>(
        toucher, DamageType::Virus, Core::CMDefines::MobsSettings::Gauss::ContactDamage, this);
}

std::int32_t GaussModel::CurrentFlip() const {
    // The unbound result 0 is the same number as the unmirrored facing, so it does not tell the
    // two apart.
    return mCurrentFlipValue != nullptr ? mCurrentFlipValue->Get() : 0;
}

float GaussModel::GetActivationStatus() const {
    return ValueOf(ActivationStatus);
}

float GaussModel::GetStunStatus() const {
    return ValueOf(ElectricStunState);
}

void GaussModel::BindMachine(Nodus::StateMachine::ISmMachine& machine) {
    // Measured once per bind, so later changes to the bounds do not move it. With MaxX at 0.5 the
    // slug starts at 0.5 + 0.115625 = 0.615625 on the walker's own X axis.
    mBulletStart = Nodus::Vector2f(LocalBounds().MaxX + BulletGap, 0.0f);
    mCurrentFlipValue = &machine.GetInt("CurrentFlip");
    CurrentDirection = &machine.GetFloat("CurrentDirection");
    ActivationStatus = &machine.GetFloat("ActivationStatus");
    HeroInAreaAttack = &machine.GetBool("HeroInAreaAttack");
    mIntake.Bind(machine);
    mIntake.Route(machine, DamageType::Electrical, "ElectricalDamage");
    ElectricStunState = &machine.GetFloat("ElectricStunState");
    // The requested flip and the turn progress both start at the present facing, so no turn is
    // pending at first: a mirrored walker starts with 1 and 1.0.
    const std::int32_t flip = FlipNumber(Orientation().Flip);
    mCurrentFlipValue->Set(flip);
    CurrentDirection->Set(static_cast<float>(flip));
}

void GaussModel::UnbindMachine() {
    // The cached pointers refer to values of the machine, so none may be kept once it is unbound.
    mIntake.Release();
    mCurrentFlipValue = nullptr;
    HeroInAreaAttack = nullptr;
    ActivationStatus = CurrentDirection = ElectricStunState = nullptr;
}

void GaussModel::ChangeDirectionOnEnter() {
    // Only the request changes here; the orientation keeps its old flip until RotationOnUpdate
    // sees the turn end.
    if (mCurrentFlipValue != nullptr) mCurrentFlipValue->Set(FlipNumber(OppositeFlip(Orientation().Flip)));
}

void GaussModel::RotationOnUpdate() {
    const float direction = ValueOf(CurrentDirection);
    // The progress is an animated float, so both ends are compared with a tolerance. At 0.4
    // neither branch applies: the old flip stays and only OnRotate(0.4) is raised. The rotation
    // part of the orientation is kept in either case.
    if (Nodus::Math::CompareFloatToZero(direction))
        SetOrientation({Orientation().Rotation, Nodus::Flip2::No});
    if (Nodus::Math::CompareFloat(direction, 1.0f))
        SetOrientation({Orientation().Rotation, Nodus::Flip2::Yes});
    // Raised after the flip is set, so listeners at either end of the turn already see the new
    // facing.
    OnRotate.Raise(direction);
}

void GaussModel::HeroSearch() {
    const HeroMisc::HeroModel* hero = World() != nullptr ? World()->Hero() : nullptr;
    // With no world or no hero the result is false, and it is still written to the machine, so an
    // earlier sighting does not linger.
    mEnemyInViewArea = hero != nullptr && BoxAheadMeets(*this, ShootingBox, hero->Bounds());
    if (HeroInAreaAttack != nullptr) HeroInAreaAttack->Set(mEnemyInViewArea);
}

void GaussModel::StartDyingOnEnter() {
    // Dying takes two callbacks: this one announces the destruction with the last hit, and
    // DieOnEnter finishes it when the machine enters that later state.
    StartDying(*this, OnStartDestruction, LastTakenDamage());
}

void GaussModel::DieOnEnter() {
    Die(*this);
}

void GaussModel::ShotOnUpdate() {
    // Checked before anything is built, so a walker outside a world throws without creating a
    // record or raising OnAttack.
    if (World() == nullptr) throw Nodus::NullReferenceException();
    const Nodus::Orientation2 orientation = Orientation();
    auto data = std::make_unique<Common::PositionedData>();
    data->SetLevel(Level());
    // The start point is kept in the walker's own frame and converted with its present
    // orientation, so the slug follows the walker's rotation and flip.
    data->SetPosition(Position() + Nodus::Conversion::ToVector2f(mBulletStart, orientation));
    data->SetOrientation(orientation);
    // The record's ownership moves to the world here; data must not be used afterwards.
    World()->CreateObject(BulletTemplate, std::move(data));
    OnAttack.Raise();
}

void GaussModel::Declare(ClassTable& table) {
    // Fields and callbacks are registered under strings that repeat their C++ names. The compiler
    // does not check these strings, so renaming a member leaves its string unchanged.
    table.Class<GaussModel, Common::StrategyFlipModel>("GaussModel")
        .Mark(Common::KillerMarks::Gauss)
        .Field("StateMachine", &GaussModel::StateMachine)
        .Field("BulletTemplate", &GaussModel::BulletTemplate)
        .Field("Damage", &GaussModel::Damage)
        .Field("Stun", &GaussModel::Stun)
        .Field("Eyes", &GaussModel::Eyes)
        .Field("mLabel", &GaussModel::mLabel)
        .Method("ChangeDirectionOnEnter", &GaussModel::ChangeDirectionOnEnter)
        .Method("RotationOnUpdate", &GaussModel::RotationOnUpdate)
        .Method("RotationOnFinally", &GaussModel::RotationOnFinally)
        .Method("HeroSearch", &GaussModel::HeroSearch)
        .Method("StartDyingOnEnter", &GaussModel::StartDyingOnEnter)
        .Method("DieOnEnter", &GaussModel::DieOnEnter)
        .Method("ShootingOnEnter", &GaussModel::ShootingOnEnter)
        .Method("ReloadOnEnter", &GaussModel::ReloadOnEnter)
        .Method("ShotOnUpdate", &GaussModel::ShotOnUpdate)
        .Method("BodyActivationOnEnter", &GaussModel::BodyActivationOnEnter)
        .Method("ElectricStunOnEnter", &GaussModel::ElectricStunOnEnter)
        .Method("ElectricStunOnExit", &GaussModel::ElectricStunOnExit)
        .Method("BodyFreefallOnEnter", &GaussModel::BodyFreefallOnEnter)
        .Method("MoveOnEnter", &GaussModel::MoveOnEnter)
        .Method("MoveOnFinally", &GaussModel::MoveOnFinally)
        .Method("MoveOnUpdate", &GaussModel::MoveOnUpdate)
        .Method("RotationOnEnter", &GaussModel::RotationOnEnter)
        .Mark(MobMark);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
