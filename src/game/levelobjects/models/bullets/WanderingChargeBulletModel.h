#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/CMDefines.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/utils/UtilsFwd.h"
#include "host/core/Fwd.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Subscription.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Bullets {

// The discharger's charge: it crawls along walls and floors, a quarter turn up every wall ahead and a quarter
// turn down around every edge it runs off, and discharges into the first electrical taker its box overlaps.
// When the body it crawls on goes, it goes straight on past the edge instead of turning.
class WanderingChargeBulletModel : public Common::Primary<Common::PositionedModel>,
                                   public virtual Common::IDamageSource {
public:
    // Depth of the probe under the charge.
    static constexpr float BottomDepth = 0.125f;
    // Depth of the probe ahead of it.
    static constexpr float AheadDepth = 1.0f / 64.0f;

    WanderingChargeBulletModel();
    ~WanderingChargeBulletModel() override;

    // Editor-set: the machine definition and the box of the charge's body.
    Host::TextAsset* StateMachine = nullptr;
    Utils::BoundsRect* PhysicalSize = nullptr;

    Core::ShotDamage ShotDamage() const { return mShotDamage; }
    float GetMoveSpeed() const { return mMoveSpeed; }
    float GetLifetime() const { return mLifetime; }
    Nodus::Physics::PxBody* Body() const { return mBody; }
    // The body crawled on, when it was the only one found under or ahead; none once it is gone.
    Nodus::Physics::PxBody* Anchor() const { return mAnchor; }
    const Nodus::Bounds2f& BottomBox() const { return mBottomBox; }
    const Nodus::Bounds2f& RightBox() const { return mRightBox; }
    bool HadSupport() const { return mPrevContact; }
    bool KeepsDirection() const { return mKeepDirection; }
    Nodus::StateMachine::ISmMachine* Machine() const { return mMachine.get(); }

    // The pose, then the strength, speed and lifetime the record offers.
    void Initialization(Common::InitializationData& data) override;

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    // Machine callbacks.
    // One step of the crawl, or a discharge that holds the charge where it is.
    void Calculate();
    void DeathOnEnter();

    static void Declare(ClassTable& table);

private:
    void OnBodyDestroyed(Nodus::Physics::PxBody* body);
    // A quarter turn, the way it goes for an unmirrored charge.
    void Turn(bool counterClockwise);
    // The only body of walls, lifts and mobs in the probe turned and placed with the charge; found tells
    // whether there was any.
    Nodus::Physics::PxBody* Probe(const Nodus::Bounds2f& local, bool& found);
    bool Discharge();

    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Core::ShotDamage mShotDamage = Core::ShotDamage::OneQuarter;
    Nodus::StateMachine::SmFloat* MoveSpeed = nullptr;
    float mMoveSpeed = 0.0f;
    Nodus::StateMachine::SmBool* Collision = nullptr;
    Nodus::StateMachine::SmFloat* Lifetime = nullptr;
    float mLifetime = 0.0f;
    Nodus::Physics::PxBody* mBody = nullptr;
    Nodus::Bounds2f mBottomBox;
    Nodus::Bounds2f mRightBox;
    bool mPrevContact = false;
    bool mKeepDirection = false;
    Nodus::Physics::PxBody* mAnchor = nullptr;
    Nodus::Subscription mBodyDestroyed;
};

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
