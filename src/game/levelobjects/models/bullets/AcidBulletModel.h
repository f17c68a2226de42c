#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/CMDefines.h"
#include "game/levelobjects/models/bullets/AcidBulletFilter.h"
#include "game/levelobjects/models/bullets/ContactProjectileModel.h"
#include "host/core/Fwd.h"
#include "nodus/base/Event.h"
#include "nodus/base/Vector2f.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Views {
class AcidBulletView;
}

namespace Assets::Scripts::LevelObjects::Models::Bullets {

// The drop an acid pipe shoots: it grows at the pipe's mouth, then falls under gravity and splashes on
// whatever it begins to touch but what lets acid through, or on reaching an acid pool's strip, giving the acid
// takers it touched a hit of its strength. Its machine ends it on "Collision".
class AcidBulletModel : public ContactProjectileModel<Common::IAcidDamageTaker, Common::IAcidDamageSource> {
public:
    Nodus::Event<> OnDestroy;
    Nodus::Event<> OnGrowStarted;
    Nodus::Event<> OnDropStarted;

    AcidBulletModel();
    ~AcidBulletModel() override;

    // Editor-set: the machine definition, the view whose per-frame update the drop runs, and the speed the
    // fall starts at.
    Host::TextAsset* StateMachine = nullptr;
    Views::AcidBulletView* View = nullptr;
    float StartSpeed = 1.5f;

    Core::ShotDamage ShotDamage() const { return mShotDamage; }
    // The machine's "growState" and "dropState", which the view reads; 0 while disabled.
    float GetGrowState() const;
    float GetDropState() const;
    // The falling speed, world units per second.
    Nodus::Vector2f LocalSpeed() const { return mLocalSpeed; }
    Nodus::StateMachine::ISmMachine* Machine() const { return mMachine.get(); }

    // The pose, then the strength the record offers.
    void Initialization(Common::InitializationData& data) override;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    // The hit step.
    void ManagedFixedUpdate() override;
    void ManagedUpdate() override;

    // Machine callbacks.
    void GrowOnEnter();
    // The fall starts at StartSpeed along gravity.
    void DropOnEnter();
    // One step of the fall; reaching an acid pool's strip is a collision.
    void DropOnUpdate();
    void DeathOnEnter();

    static void Declare(ClassTable& table);

protected:
    void OnCollision(Nodus::Object* toucher) override;
    bool PassesThrough(const Nodus::Object* toucher) const override;

private:
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::StateMachine::SmBool* Collision = nullptr;
    Core::ShotDamage mShotDamage = Core::ShotDamage::OneQuarter;
    Nodus::StateMachine::SmFloat* growState = nullptr;
    Nodus::StateMachine::SmFloat* dropState = nullptr;
    Nodus::Vector2f mLocalSpeed;
    AcidBulletFilter mAcidFilter;
};

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
