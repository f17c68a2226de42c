/*
 * Takes a girder block from full health to removal. Hits lower the health, which picks the state;
 * on reaching Destroying the body goes at once, while the object stays for a timed phase counted
 * in fixed updates.
 */
#include "game/levelobjects/models/static/ferma/FermaModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "host/content/ClassTableFields.h"
#include "nodus/physics/PxBody.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// Both limits are inclusive, and zero is tested first: with a threshold of 5, health 5 is Damaged,
// 5.1 Normal and 0 Destroying.
HealthState FermaModel::GetState(float health) {
    if (health <= 0.0f) return HealthState::Destroying;
    if (health <= mDamagedHealthThreshold) return HealthState::Damaged;
    return HealthState::Normal;
}

void FermaModel::UpdateState(HealthState newState, const Common::DamageSourceInfo& hit) {
    if (newState == mState) return;
    // Stored before the event, so handlers that read mState see the new value.
    mState = newState;
    OnStateChanged.Raise(newState, hit);
}

void FermaModel::TakeDamage(const Common::DamageSourceInfo& hit) {
    mCurrentHealth -= hit.Value;
    UpdateState(GetState(mCurrentHealth), hit);
    if (mState == HealthState::Destroying) {
        ManualDestroyBody();
        AddFixedUpdateToList();
    } else {
        // A fatal hit is told through OnStateChanged only.
        OnTakeDamage.Raise(hit);
    }
}

void FermaModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    // Counted by the contacts of the coming step, though it was made in the middle of one.
    if (mBody != nullptr) mBody->Update();
    mCurrentHealth = mHealth;
}

void FermaModel::ManagedFixedUpdate() {
    if (mState != HealthState::Destroying) return;
    mTimer += Nodus::Step::DeltaTime;
    if (mTimer >= mDestroyingTime) {
        // Unlisted first, as the object must not be touched once the world destroys it.
        RemoveFixedUpdateFromList();
        if (Core::Gameplay::LevelWorld* world = World()) world->DestroyObject(this);
    }
}

void FermaModel::Declare(ClassTable& table) {
    table.Class<FermaModel, Common::PhysicalModel>("FermaModel")
        .Field("mHealth", &FermaModel::mHealth)
        .Field("mLabel", &FermaModel::mLabel);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
