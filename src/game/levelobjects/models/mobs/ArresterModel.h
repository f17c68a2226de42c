#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/IMoveSpeed.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/mobs/IDangerous.h"
#include "game/levelobjects/models/mobs/INpc.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "host/core/Fwd.h"
#include "nodus/base/Orientation2.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The discharger: a wall of its own on an indestructible base, whose machine fires wandering charges from its
// two discharge points, the left one mirrored, when its shot ports are high, and tells through its out-ports
// when it is charged and discharged. It takes no damage.
class ArresterModel : public Common::Primary<Common::PositionedModel>,
                      public virtual INpc,
                      public virtual IDangerous,
                      public virtual IStatic,
                      public virtual Bullets::IShotDamage,
                      public virtual Bullets::ILifetime,
                      public virtual Common::IMoveSpeed,
                      public virtual Common::IInPorts,
                      public virtual Common::IOutPorts,
                      public virtual Common::ILabel,
                      public virtual Common::IElectricalDamageTaker {
public:
    // Depth of the strip under the discharger where its base must be.
    static constexpr float BaseDepth = 0.125f;

    ArresterModel();
    ~ArresterModel() override;

    // Editor-set.
    Host::TextAsset* StateMachine = nullptr;
    Common::InPort* ShotLeftPort = nullptr;
    Common::InPort* ShotRightPort = nullptr;
    // Passed to each charge.
    float mMoveSpeed = 3.0f;
    Core::ShotDamage mShotDamage = Core::ShotDamage::OneQuarter;
    float mLifetime = 3.0f;
    Host::Transform* LeftDischargePoint = nullptr;
    Host::Transform* RightDischargePoint = nullptr;
    Host::SceneObject* BulletTemplate = nullptr;
    Common::OutPort* ChargedPort = nullptr;
    Common::OutPort* LeftChargedPort = nullptr;
    Common::OutPort* RightChargedPort = nullptr;
    Common::OutPort* DischargedPort = nullptr;
    std::string mLabel;

    Nodus::Physics::PxBody* Base() const { return mBase; }
    Nodus::StateMachine::ISmMachine* Machine() const { return mMachine.get(); }

    float GetMoveSpeed() const override { return mMoveSpeed; }
    void SetMoveSpeed(float speed) override { mMoveSpeed = speed; }
    Core::ShotDamage GetShotDamage() const override { return mShotDamage; }
    void SetShotDamage(Core::ShotDamage damage) override { mShotDamage = damage; }
    float GetLifetime() const override { return mLifetime; }
    void SetLifetime(float lifetime) override { mLifetime = lifetime; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    std::vector<Common::InPort*> GetInPorts() override { return {ShotLeftPort, ShotRightPort}; }
    std::vector<Common::OutPort*> GetOutPorts() override {
        return {ChargedPort, DischargedPort, LeftChargedPort, RightChargedPort};
    }

    // Whatever reaches it, the discharger takes nothing.
    void TakeDamage(const Common::DamageSourceInfo&) override {}

    void OnHighShotLeftPort();
    void OnLowShotLeftPort();
    void OnHighShotRightPort();
    void OnLowShotRightPort();

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    // The base check: exactly one wall body under it, owned by something indestructible; a failure names
    // what is wrong and leaves the discharger in the level.
    void Binding() override;

    // Machine callbacks.
    void ChargedOnEnter();
    void LeftChargedOnEnter();
    void RightChargedOnEnter();
    void DischargedOnEnter();
    void BeginLeftShot() {}
    void BeginRightShot() {}
    // Queues a charge from the discharge point for the next step.
    void LeftShotOnUpdate();
    void RightShotOnUpdate();

    static void Declare(ClassTable& table);

private:
    void ShotFrom(const Host::Transform* point, const Nodus::Orientation2& orientation);

    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::Physics::PxBody* mBase = nullptr;
    Nodus::StateMachine::SmBool* ShotLeft = nullptr;
    Nodus::StateMachine::SmBool* ShotRight = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
