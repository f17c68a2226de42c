#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/CMDefines.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Subscription.h"
#include "nodus/base/Vector2f.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>

namespace Assets::Scripts::Core {
class GameContext;
}

namespace Assets::Scripts::LevelObjects::Models::Bullets {

// The plasma cleaner's charge, which hops from one plasma taker to the next: it picks one in sight near it,
// flies to it, strikes it on arrival and picks again. It starts from the object its record names. A target
// is held by weak handle: one whose body or object is gone counts as destroyed, and a charge told to move
// without a target removes itself.
class MigrationChargeBulletModel : public Common::Primary<Common::PositionedModel>,
                                   public virtual Common::IPlasmaDamageSource {
public:
    MigrationChargeBulletModel();
    ~MigrationChargeBulletModel() override;

    // Editor-set: the machine definition.
    Host::TextAsset* StateMachine = nullptr;

    // The count of target selections of every migrating charge of the game, which picks among the takers
    // seen; it wraps around, read unsigned.
    static std::uint32_t& SelectionCounter(Core::GameContext& game);

    Core::ShotDamage ShotDamage() const { return mShotDamage; }
    float GetMoveSpeed() const { return mMoveSpeed; }
    float GetLifetime() const { return mLifetime; }
    float GetTransitionTime() const { return mTransitionTime; }
    float GetDistance() const { return mDistance; }
    // The search square around the charge, before it is placed.
    const Nodus::Bounds2f& EnvironmentBox() const { return mEnvironmentBox; }
    // None without a target or once it is gone.
    Common::Model* Target() const { return mTarget.get(); }
    Nodus::Physics::PxBody* Body() const { return mBody; }
    Nodus::StateMachine::ISmMachine* Machine() const { return mMachine.get(); }

    // The pose, then the strength, speed, lifetime, distance, first target and time between targets the
    // record offers.
    void Initialization(Common::InitializationData& data) override;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    // Puts the charge on the target it reached in the physics step.
    void ManagedFixedUpdate() override;

    // Machine callbacks.
    // Picks the next target among the plasma takers first seen along the lines of sight from the charge.
    void TargetSelection();
    // One step of the flight towards the target.
    void Move();
    void Death();

    static void Declare(ClassTable& table);

private:
    void OnContact(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact);
    void OnBodyDestroyed(Nodus::Physics::PxBody* body);
    // The target's owner of a body, when the body is one of the target's.
    bool IsTarget(const Nodus::Object* owner) const;
    // The target, or none; a target that went since it was chosen is dropped as destroyed.
    Common::Model* LiveTarget();
    void SetTarget(Common::Model* target);
    void DropTarget();

    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Core::ShotDamage mShotDamage = Core::ShotDamage::OneQuarter;
    Nodus::StateMachine::SmFloat* MoveSpeed = nullptr;
    float mMoveSpeed = 0.0f;
    Nodus::StateMachine::SmFloat* Lifetime = nullptr;
    float mLifetime = 0.0f;
    Nodus::StateMachine::SmFloat* TransitionTime = nullptr;
    float mTransitionTime = 0.0f;
    Nodus::StateMachine::SmBool* TargetDestroyed = nullptr;
    float mDistance = 0.0f;
    Nodus::StateMachine::SmBool* Collision = nullptr;
    Nodus::Physics::PxBody* mBody = nullptr;
    Nodus::Bounds2f mEnvironmentBox;
    Host::Ref<Common::Model> mTarget;
    bool mHasTarget = false;
    // Where the physics step found the charge arriving; applied after the step, which moves no body itself.
    Nodus::Vector2f mArrival;
    bool mArrived = false;
    Nodus::Subscription mBodyDestroyed;
};

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
