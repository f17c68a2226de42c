#pragma once

#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/static/hazards/HazardTakers.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxScene.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// The pattern of the contact hazards: a trigger over a box of the local frame collects the takers of one
// kind; while one is inside, the hazard is in the level's per-step list and Hit runs once per step.
template <class Taker> class HazardModel : public Common::Primary<Common::PositionedModel> {
public:
    const HazardTakers<Taker>& DamageTakers() const { return mDamageTakers; }
    Nodus::Physics::PxBody* Trigger() const { return mTrigger; }

    void OnManagedEnable() override {
        Primary::OnManagedEnable();
        mDamageTakers.Enable();
        if (CreatesTriggerOnEnable()) CreateTrigger();
    }
    // End contacts of the trigger's destruction empty the list before it goes back.
    void OnManagedDisable() override {
        DestroyTrigger();
        mDamageTakers.Disable();
        Primary::OnManagedDisable();
    }
    void ManagedFixedUpdate() override { Hit(); }

protected:
    explicit HazardModel(bool ownList = false) : mDamageTakers(ownList) {}

    virtual Nodus::Bounds2f TriggerBox() const { return LocalBounds(); }
    virtual bool CreatesTriggerOnEnable() const { return true; }
    virtual void Hit() = 0;
    virtual void OnFirstTaker() {}
    virtual void OnLastTaker() {}

    void CreateTrigger() {
        if (mTrigger != nullptr) return;
        if (World() == nullptr || World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
        mTrigger = World()->PxScene()->CreateTrigger(
            TriggerBox(), Position(), Orientation(),
            [this](Nodus::Physics::PxBody*, Nodus::Physics::PxBody* other,
                   Nodus::Physics::PxContact contact) { OnContact(other, contact); },
            this);
    }
    void DestroyTrigger() {
        if (mTrigger != nullptr) World()->PxScene()->DestroyBody(mTrigger);
    }

    HazardTakers<Taker> mDamageTakers;
    Nodus::Physics::PxBody* mTrigger = nullptr;

private:
    void OnContact(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact) {
        mDamageTakers.Contact(
            other, contact,
            [this] {
                OnFirstTaker();
                AddFixedUpdateToList();
            },
            [this] {
                RemoveFixedUpdateFromList();
                OnLastTaker();
            });
    }
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
