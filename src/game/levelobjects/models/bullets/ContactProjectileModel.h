#pragma once

#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxLayer.h"
#include "nodus/physics/PxScene.h"

#include <type_traits>

namespace Assets::Scripts::LevelObjects::Models::Bullets {

// What the projectiles that hit by touch share: one trigger over the projectile's local box, moved by hand,
// and the takers of the projectile's kind that began to touch it since its last hit step, in the order of
// their Begin contacts. Each of them takes one hit in the hit step, so an object is hit once for each time it
// begins to touch the projectile, however long it stays. The list comes from the kind's shared pool while the
// projectile is enabled.
template <class Taker, class Source>
class ContactProjectileModel : public Common::Primary<Common::PositionedModel>, public virtual Source {
public:
    using TakerList = typename Source::TakerList;
    static_assert(std::is_same_v<TakerList, typename Common::DamageTakerPools<Taker>::List>,
                  "the source's pool lists the takers of its kind");

    // None before the enable and once the trigger is destroyed.
    Nodus::Physics::PxBody* Trigger() const { return mTrigger; }
    // The takers waiting for the next hit step; none while disabled.
    const TakerList* DamageTakers() const { return mDamageTakers; }

protected:
    ContactProjectileModel() = default;

    // Told of every Begin contact it counts, with the toucher's owner (none for a body without one), whether
    // the toucher takes the projectile's kind or not.
    virtual void OnCollision(Nodus::Object* toucher) = 0;
    // A toucher the projectile passes as if it were not there: it is neither hit nor counted.
    virtual bool PassesThrough(const Nodus::Object* /*toucher*/) const { return false; }

    void MakeTrigger() {
        if (mTrigger != nullptr) return;
        mTrigger = Static::SceneOf(*this).CreateTrigger(
            LocalBounds(), Position(), Orientation(),
            [this](Nodus::Physics::PxBody*, Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact) {
                OnContact(other, contact);
            },
            this);
    }
    // Nothing more is touched; the takers still listed are dropped.
    void DestroyTrigger() {
        if (mTrigger != nullptr) Static::SceneOf(*this).DestroyBody(mTrigger);
        mTrigger = nullptr;
        if (mDamageTakers != nullptr) mDamageTakers->Clear();
    }
    void TakeDamageTakers() {
        if (mDamageTakers == nullptr) mDamageTakers = Source::Allocator().Create();
    }
    void ReturnDamageTakers() {
        if (mDamageTakers != nullptr) Source::Allocator().Destroy(mDamageTakers);
        mDamageTakers = nullptr;
    }
    // The hit step: each listed taker, in list order, takes one hit of the kind and value from the projectile;
    // then the list is empty.
    void HitTakers(Common::DamageType type, float value) {
        if (mDamageTakers == nullptr) return;
        for (auto* node = mDamageTakers->GetHead(); node != nullptr; node = node->Next)
            node->Value->TakeDamage(Common::DamageSourceInfo(type, value, this));
        mDamageTakers->Clear();
    }
    // The flight moves the trigger; the model follows it.
    void TakePositionFromTrigger() {
        if (mTrigger != nullptr) SetPosition(mTrigger->Position());
    }

private:
    void OnContact(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact) {
        if (contact != Nodus::Physics::PxContact::Begin) return;
        Nodus::Object* toucher = other != nullptr ? other->Object : nullptr;
        if (PassesThrough(toucher)) return;
        auto* taker = dynamic_cast<Taker*>(toucher);
        if (taker != nullptr && mDamageTakers != nullptr) {
            mDamageTakers->AddLast(taker);
            AddFixedUpdateToList();
        }
        OnCollision(toucher);
    }

    Nodus::Physics::PxBody* mTrigger = nullptr;
    TakerList* mDamageTakers = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
