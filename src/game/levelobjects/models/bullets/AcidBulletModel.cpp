/*
 * Runs an acid drop from a state machine that calls it to grow, start falling, fall step by step
 * and die. The drop keeps its own falling speed and passes it to its trigger, whose position it
 * then takes over. Two paths end the fall, a reported touch and an area search for an acid pool,
 * and both just set the machine's "Collision" cell. The machine, its cells and the trigger exist
 * only while the drop is enabled.
 */
#include "game/levelobjects/models/bullets/AcidBulletModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/static/props/IDecoration.h"
#include "game/levelobjects/models/strategies/LandingStandardStrategy.h"
#include "game/levelobjects/views/ProjectileViews.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Bullets {

namespace Physic = Core::CMDefines::MobsSettings::Physic;

AcidBulletModel::AcidBulletModel() = default;

AcidBulletModel::~AcidBulletModel() = default;

float AcidBulletModel::GetGrowState() const {
    return growState != nullptr ? growState->Get() : 0.0f;
}

float AcidBulletModel::GetDropState() const {
    return dropState != nullptr ? dropState->Get() : 0.0f;
}

void AcidBulletModel::Initialization(Common::InitializationData& data) {
    Primary::Initialization(data);
    // Only the strength comes from the creation record; the starting speed is the StartSpeed
    // field.
    CopyOffered(data, &IInitShotDamage::GetShotDamage, mShotDamage);
}

void AcidBulletModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    MakeTrigger();
    mMachine = Mobs::CreateObjectMachine(*this, StateMachine);
    Collision = &mMachine->GetBool("Collision");
    growState = &mMachine->GetFloat("growState");
    dropState = &mMachine->GetFloat("dropState");
    TakeDamageTakers();
    // Joins the update lists last, when the cells that the view reads through GetGrowState and
    // GetDropState are already in place.
    AddFixedUpdateToList();
    AddUpdateToList();
}

void AcidBulletModel::OnManagedDisable() {
    ReturnDamageTakers();
    DestroyTrigger();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    Collision = nullptr;
    // The cells belonged to the machine destroyed above; with null here the two getters fall back
    // to 0.
    growState = dropState = nullptr;
    Primary::OnManagedDisable();
}

void AcidBulletModel::ManagedFixedUpdate() {
    HitTakers(Common::DamageType::Acid, Core::CMDefines::MobsSettings::GetDamageValue(mShotDamage));
}

void AcidBulletModel::ManagedUpdate() {
    if (View != nullptr) View->ManagedUpdate();
}

// Objects that let acid through are told by their interface, so a new kind only has to implement
// IAcidLeak.
bool AcidBulletModel::PassesThrough(const Nodus::Object* toucher) const {
    return dynamic_cast<const Static::IAcidLeak*>(toucher) != nullptr;
}

void AcidBulletModel::OnCollision(Nodus::Object*) {
    if (Collision != nullptr) Collision->Set(true);
}

void AcidBulletModel::GrowOnEnter() {
    OnGrowStarted.Raise();
}

void AcidBulletModel::DropOnEnter() {
    // Normalizing keeps just gravity's direction: with gravity straight down and StartSpeed 1.5
    // the drop starts at 1.5 downward, however strong gravity is.
    mLocalSpeed = Nodus::Vector2f::Normalize(Physic::Gravity()) * StartSpeed;
    if (Trigger() != nullptr) Trigger()->AddGlobalSpeed(mLocalSpeed);
    OnDropStarted.Raise();
}

void AcidBulletModel::DropOnUpdate() {
    const Nodus::Vector2f gravity = Nodus::Conversion::ToVector2f(Physic::Gravity(), Orientation().Inverse());
    // Updates mLocalSpeed in place, so each step builds on the speed the last one left.
    Strategies::LandingStandardStrategy::ProcessGravity(mLocalSpeed, gravity, 1.0f);
    Nodus::Physics::PxBody* trigger = Trigger();
    if (trigger == nullptr) return;
    trigger->AddGlobalSpeed(mLocalSpeed);
    // The pool's strip is itself a trigger, so it is searched for within the trigger's bounds on
    // each step; one match is enough.
    if (!Static::SceneOf(*this).AreaCast(trigger->GlobalBounds, &mAcidFilter).empty() &&
        Collision != nullptr)
        Collision->Set(true);
    // Also reached on the step that finds a pool, so the drop's position is current when the
    // machine reacts to "Collision".
    TakePositionFromTrigger();
}

void AcidBulletModel::DeathOnEnter() {
    // Listeners hear of the end before Die is called on the drop.
    OnDestroy.Raise();
    Mobs::Die(*this);
}

void AcidBulletModel::Declare(ClassTable& table) {
    // The method names are the ones the machine's callbacks go by, so renaming one here means
    // changing the machine definition too.
    table.Class<AcidBulletModel, Common::PositionedModel>("AcidBulletModel")
        .Mark(Common::KillerMarks::Acid)
        .Field("StateMachine", &AcidBulletModel::StateMachine)
        .Field("View", &AcidBulletModel::View)
        .Field("StartSpeed", &AcidBulletModel::StartSpeed)
        .Method("GrowOnEnter", &AcidBulletModel::GrowOnEnter)
        .Method("DropOnEnter", &AcidBulletModel::DropOnEnter)
        .Method("DropOnUpdate", &AcidBulletModel::DropOnUpdate)
        .Method("DeathOnEnter", &AcidBulletModel::DeathOnEnter);
}

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
