/*
 * Runs an acid bubble from a state machine whose callbacks inflate it, move it and end it.
 * Initialization stores the creation values, and OnManagedEnable hands speed and lifetime to the
 * machine as its values, so it has to run afterwards. From then on both sides talk through the
 * machine's named cells: a touch sets "Collision", while Inflation and Fly read "Scale" and
 * "MoveSpeed". The cell pointers are valid only between enabling and disabling.
 */
#include "game/levelobjects/models/bullets/AcidBubbleModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/static/props/IDecoration.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "host/core/Transform.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Bullets {

AcidBubbleModel::AcidBubbleModel() = default;

// Defined here, where the machine's full type is included, because destroying the unique_ptr needs
// it.
AcidBubbleModel::~AcidBubbleModel() = default;

void AcidBubbleModel::Initialization(Common::InitializationData& data) {
    Primary::Initialization(data);
    CopyOffered(data, &IInitShotDamage::GetShotDamage, mShotDamage);
    CopyOffered(data, &IInitMoveSpeed::GetMoveSpeed, mMoveSpeed);
    CopyOffered(data, &IInitLifetime::GetLifetime, mLifetime);
}

void AcidBubbleModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    MakeTrigger();
    mMachine = Mobs::CreateObjectMachine(*this, StateMachine);
    Lifetime = &mMachine->GetFloat("Lifetime", mLifetime);
    Scale = &mMachine->GetFloat("Scale");
    MoveSpeed = &mMachine->GetFloat("MoveSpeed", mMoveSpeed);
    Collision = &mMachine->GetBool("Collision");
    TakeDamageTakers();
    // Hides the bubble until Inflation first applies the machine's scale.
    transform().SetLocalScale({0.0f, 0.0f, 0.0f});
}

void AcidBubbleModel::OnManagedDisable() {
    ReturnDamageTakers();
    DestroyTrigger();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    // These point into the machine just destroyed; nulling them makes the checks in OnCollision,
    // Inflation and Fly hold.
    Lifetime = Scale = MoveSpeed = nullptr;
    Collision = nullptr;
    Primary::OnManagedDisable();
}

void AcidBubbleModel::ManagedFixedUpdate() {
    HitTakers(Common::DamageType::Acid, Core::CMDefines::MobsSettings::GetDamageValue(mShotDamage));
}

bool AcidBubbleModel::PassesThrough(const Nodus::Object* toucher) const {
    return dynamic_cast<const Static::IAcidLeak*>(toucher) != nullptr;
}

// Only reports the touch; ending the bubble is left to the machine, and the damage to HitTakers.
void AcidBubbleModel::OnCollision(Nodus::Object*) {
    if (Collision != nullptr) Collision->Set(true);
}

void AcidBubbleModel::InflationOnEnter() {
    OnStartInflation.Raise();
}

void AcidBubbleModel::Inflation() {
    if (Scale == nullptr) return;
    // A machine scale of 1 gives a scene scale of 0.5 on all three axes.
    const float scale = Scale->Get() * ScaleFactor;
    transform().SetLocalScale({scale, scale, scale});
}

void AcidBubbleModel::Fly() {
    // The trigger does the moving: the model takes over its position first, then gives it the
    // speed for the rise.
    TakePositionFromTrigger();
    if (Trigger() == nullptr || MoveSpeed == nullptr) return;
    // Turns local X into a world direction: at speed 2 the vector (2, 0) becomes vertical for a
    // bubble rotated by a quarter turn.
    Trigger()->AddGlobalSpeed(Nodus::Conversion::ToVector2f(Nodus::Vector2f(MoveSpeed->Get(), 0.0f), Orientation()));
}

void AcidBubbleModel::Death() {
    // Raised before Die, so listeners still meet a living bubble.
    OnStartDestruction.Raise();
    Mobs::Die(*this);
}

void AcidBubbleModel::Declare(ClassTable& table) {
    table.Class<AcidBubbleModel, Common::PositionedModel>("AcidBubbleModel")
        .Mark(Common::KillerMarks::Acid)
        .Field("StateMachine", &AcidBubbleModel::StateMachine)
        .Method("InflationOnEnter", &AcidBubbleModel::InflationOnEnter)
        .Method("Inflation", &AcidBubbleModel::Inflation)
        .Method("Fly", &AcidBubbleModel::Fly)
        .Method("Death", &AcidBubbleModel::Death);
}

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
