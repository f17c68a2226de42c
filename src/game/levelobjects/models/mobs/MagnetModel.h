#pragma once

#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/IMoveSpeed.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/mobs/IEyesOwner.h"
#include "game/levelobjects/models/mobs/IExternalContact.h"
#include "game/levelobjects/models/mobs/MobDamageIntake.h"
#include "game/levelobjects/models/strategies/StrategiesFwd.h"
#include "host/core/Fwd.h"
#include "nodus/base/Event.h"
#include "nodus/base/Flip2.h"
#include "nodus/base/Rotation2.h"
#include "nodus/containers/Allocator.h"
#include "nodus/containers/LnkList.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>

namespace Assets::Scripts::Utils {
class BoundsRect;
}

namespace Assets::Scripts::LevelObjects::Views {
class MagnetView;
}

namespace Assets::Scripts::LevelObjects::Models::Mobs {

class EyesModel;

// The magnet crawlers' own pools of virus-taker lists, for the whole game: a list comes out empty and goes
// back emptied, its nodes to the node pool. The node pool is made first, so that it outlives the lists.
struct MagnetTakerPools {
    using List = Nodus::Containers::LnkList<Common::IVirusDamageTaker*>;

    MagnetTakerPools();

    List::NodeAllocator Nodes;
    Nodus::Allocator<List> Lists;
};

// The magnet mob: a compensator body moved by its magnet crawler, driven by its machine. It keeps its
// orientation to itself (its body is never turned): the rotation tells the crawler which surface it starts
// on, the mirror which way it crawls. A magnet whose orientation nobody set (a placed one) takes its scene
// object's at enable. In every step it infects what takes virus inside its box, shrunk a little; every hit
// it takes goes to "PhysicalDamage". Its body stays while it dies.
class MagnetModel : public Common::Primary<Common::PhysicalModel>,
                    public virtual Common::IMoveSpeed,
                    public virtual Common::ICellLockForPlacing,
                    public virtual Common::IPhysicalDamageTaker,
                    public virtual Common::IPressureDamageTaker,
                    public virtual Common::IAcidDamageTaker,
                    public virtual Common::IVirusDamageSource,
                    public virtual IEyesOwner,
                    public virtual IExternalContact,
                    public virtual ILastTakenDamage {
public:
    // What the box deals to a virus taker in a step.
    static constexpr float Damage = 0.03f;
    // What a touch deals to an electric taker.
    static constexpr float ContactDamage = 0.5f;
    // How far the infecting box lies inside the local box on every side.
    static constexpr float DamageInset = 0.125f;

    // Raised when the dying state is entered, with the last hit taken, if any.
    Nodus::Event<const Common::DamageSourceInfo*> OnStartDestruction;

    MagnetModel();
    ~MagnetModel() override;

    // Editor-set: the machine definition, the view it runs, the eyes, and two rectangles for the editor only.
    Host::TextAsset* StateMachine = nullptr;
    Views::MagnetView* View = nullptr;
    EyesModel* Eyes = nullptr;
    Utils::BoundsRect* Rect1 = nullptr;
    Utils::BoundsRect* Rect2 = nullptr;

    Strategies::MagnetStrategy* Strategy() const { return mStrategy.get(); }
    float GetMoveSpeed() const override { return mStartupMoveSpeed; }
    void SetMoveSpeed(float value) override { mStartupMoveSpeed = value; }

    bool IsFlying() const;
    // The machine's "IsMoving".
    bool IsMoving() const;
    // The machine's crawling speed.
    float MovingSpeed() const;
    Nodus::Flip2 MovingDirection() const;
    Nodus::Rotation2 StickingOrientation() const;

    Nodus::Orientation2 Orientation() const override { return mOrientation; }
    void SetOrientation(const Nodus::Orientation2& orientation) override {
        mOrientation = orientation;
        mOrientationSet = true;
    }

    bool PlacingLocked() const override { return true; }
    // Recorded, then "PhysicalDamage" by the strongest hit, whatever its kind.
    void TakeDamage(const Common::DamageSourceInfo& info) override { mIntake.Take(info); }
    const Common::DamageSourceInfo* LastTakenDamage() const override { return mIntake.LastTakenDamage(); }
    // An electric taker takes electrical 0.5. The hero's contact check reaches bodies only, never this
    // compensator, so only other callers get here.
    void ExternalContact(Common::IModel& toucher) override;

    float GetActivationStatus() const override { return 1.0f; }
    // NotImplementedException: the magnet's eyes search by themselves.
    bool GetEnemyInViewAreaState() const override;
    float GetStunStatus() const override { return 0.0f; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void ManagedFixedUpdate() override;
    void ManagedUpdate() override;

    void ChangeDirectionOnEnter();
    void DyingOnEnter();
    void DieOnEnter();

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Npc; }
    void CreateBody() override;

private:
    void Infect();

    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::StateMachine::SmFloat* mMoveSpeed = nullptr;
    Nodus::StateMachine::SmBool* mIsMoving = nullptr;
    MobDamageIntake mIntake{true};
    std::unique_ptr<Strategies::MagnetStrategy> mStrategy;
    std::unique_ptr<Nodus::Physics::PxFilter> mFilter;
    Nodus::Orientation2 mOrientation;
    bool mOrientationSet = false;
    float mStartupMoveSpeed = 1.5f;
    // The pools the list came from, the game's.
    MagnetTakerPools* mPools = nullptr;
    MagnetTakerPools::List* mDamageTakers = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
