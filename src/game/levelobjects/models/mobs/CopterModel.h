#pragma once

#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/IMoveSpeed.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/mobs/IExternalContact.h"
#include "game/levelobjects/models/mobs/MobDamageIntake.h"
#include "host/core/Fwd.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Direction2.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

class IDefaultAttacked;

// The copter: a body that flies straight along its facing (right unless mirrored, turned by its rotation) at
// its machine's "MoveSpeed", only in the steps its machine moves it, and smashes the nearest attackable
// target ahead of it. It turns about by its machine too: the machine picks the mirror, the copter takes it.
class CopterModel : public Common::Primary<Common::PhysicalModel>,
                    public virtual Common::IMoveSpeed,
                    public virtual Common::ICellLockForPlacing,
                    public virtual Common::IPressureDamageTaker,
                    public virtual Common::IFireDamageTaker,
                    public virtual Common::IElectricalDamageTaker,
                    public virtual Common::IPhysicalDamageSource,
                    public virtual Common::IVirusDamageSource,
                    public virtual IExternalContact {
public:
    // What a hit ahead and a touch deal.
    static constexpr float mDamage = 1.0f;

    CopterModel();
    ~CopterModel() override;

    // Editor-set: the machine definition.
    Host::TextAsset* StateMachine = nullptr;

    float GetMoveSpeed() const override { return mMoveSpeed; }
    void SetMoveSpeed(float value) override { mMoveSpeed = value; }
    Nodus::StateMachine::ISmMachine* Machine() const { return mMachine.get(); }
    // The machine's "CurrentFlip" and its turn progress "CurrentDirection"; 0 while it has no machine.
    std::int32_t CurrentFlip() const;
    float CurrentDirection() const;
    // The side it flies towards, in the world.
    Nodus::Direction2 Facing() const;
    // The strip of that depth beyond the body on its facing side; the body's own box while it has none.
    Nodus::Bounds2f StripAhead(float depth) const;

    bool PlacingLocked() const override { return true; }
    // Fire to "FireDamage", electrical to "ElectricalDamage", the rest to "PhysicalDamage"; the strongest
    // hit so far.
    void TakeDamage(const Common::DamageSourceInfo& info) override { mIntake.Take(info); }
    // A physical taker takes virus 1.
    void ExternalContact(Common::IModel& toucher) override;

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    // Machine callbacks.
    void ChangeDirectionOnEnter();
    void RotationOnEnter() {}
    void RotationOnUpdate() {}
    void RotationOnExit() {}
    void RotationFlipNoOnExit();
    void RotationFlipYesOnExit();
    void DefaultAttackedSearch();
    void Hit();
    void MoveOnUpdate();
    void Death();

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Npc; }

private:
    // The nearest attackable target in the strip of "CheckDistance" ahead, among bodies of the layers.
    IDefaultAttacked* NearestAhead(Nodus::Physics::PxFilter* filter) const;
    void TakeFlip(Nodus::Flip2 flip);

    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    MobDamageIntake mIntake{false};
    Nodus::StateMachine::SmBool* DefaultAttackedInAreaHit = nullptr;
    Nodus::StateMachine::SmBool* Obstacle = nullptr;
    Nodus::StateMachine::SmFloat* CheckDistance = nullptr;
    Nodus::StateMachine::SmFloat* mCurrentDirectionValue = nullptr;
    Nodus::StateMachine::SmInt* mCurrentFlipValue = nullptr;
    Nodus::StateMachine::SmFloat* MoveSpeed = nullptr;
    float mMoveSpeed = 4.0f;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
