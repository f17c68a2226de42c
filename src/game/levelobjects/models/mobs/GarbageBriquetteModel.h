#pragma once

#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/ICreateBySpawner.h"
#include "game/levelobjects/models/common/ICreateSurfacePressure.h"
#include "game/levelobjects/models/common/IHealth.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/mobs/IDefaultAttacked.h"
#include "game/levelobjects/models/mobs/IExternalContact.h"
#include "game/levelobjects/models/mobs/IGarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/IPushing.h"
#include "game/levelobjects/models/mobs/IUnbreakable.h"
#include "game/levelobjects/models/strategies/ICustomVelocityAffector.h"
#include "game/levelobjects/models/strategies/ISpeedControl.h"
#include "game/levelobjects/models/strategies/StrategiesFwd.h"
#include "nodus/base/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Assets::Scripts::LevelObjects::Views {
class GarbageBriquetteView;
}

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The pushable garbage briquette: a cargo body that falls, lands and rides under its landing strategy,
// carries what stands on it, squeezes pressure damage takers under it and passes a push on to the
// push-enabled object right ahead. Hits of most kinds wear its health down until it breaks.
class GarbageBriquetteModel : public Common::Primary<Common::PhysicalModel>,
                              public virtual Common::ILabel,
                              public Strategies::ICustomVelocityAffector,
                              public virtual IDefaultAttacked,
                              public virtual Common::IHealth,
                              public virtual Common::IPhysicalDamageSource,
                              public virtual Common::IPressureDamageSource,
                              public virtual Common::IPressureDamageTaker,
                              public virtual Common::IFireDamageTaker,
                              public virtual Common::IPhysicalDamageTaker,
                              public virtual Common::IAcidDamageTaker,
                              public virtual Common::IPlasmaDamageTaker,
                              public virtual Common::IElectricalDamageTaker,
                              public virtual Common::IOpticalDamageTaker,
                              public virtual Common::IRustDamageTaker,
                              public virtual IPushing,
                              public virtual IUnbreakable,
                              public virtual Common::ICreateSurfacePressure,
                              public virtual Strategies::ISpeedControl,
                              public virtual Common::ICreateBySpawner,
                              public virtual Common::ICellLockForPlacing,
                              public virtual IExternalContact,
                              public virtual IGarbageBriquetteModel {
public:
    // The value of a hit the briquette survived.
    Nodus::Event<float> OnTakeDamage;
    // Raised when a hit brings its health to 0 or below, just before the level destroys it.
    Nodus::Event<> OnDestroy;

    // How far ahead a push is passed on.
    static constexpr float PushDistance = 0.125f;

    GarbageBriquetteModel();
    ~GarbageBriquetteModel() override;

    float mHealth = 1.0f;
    std::string mLabel;
    // Other briquettes pass their push on to it.
    bool mPushing = false;
    // It ignores all damage.
    bool mUnbreakable = false;

    // Editor-set: the view whose per-frame update the briquette runs.
    Views::GarbageBriquetteView* View = nullptr;

    Strategies::GarbageBriquetteStrategy* Strategy() const { return mStrategy.get(); }

    Strategies::BehaviourType BehaviourType() const override { return Strategies::BehaviourType::Elevator; }
    Nodus::Direction2 PressureDirection() const override;
    void TakeDamage(const Common::DamageSourceInfo& info) override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }

    float GetHealth() const override { return mHealth; }
    void SetHealth(float health) override { mHealth = health; }
    bool GetPushing() const override { return mPushing; }
    void SetPushing(bool value) override { mPushing = value; }
    bool GetUnbreakable() const override { return mUnbreakable; }
    void SetUnbreakable(bool value) override { mUnbreakable = value; }
    bool PlacingLocked() const override { return true; }
    // Touching a briquette does nothing.
    void ExternalContact(Common::IModel&) override {}

    void AddSpeedOneFrame(const Nodus::Vector2f& speed) override;
    void AddSpeed(const Nodus::Vector2f& speed) override;
    // The world speed requested in the last step.
    Nodus::Vector2f Speed() const override;
    // Made at run time (the conveyor's end): it starts airborne.
    void OnCreationComplete() override;

    // The placed position and orientation, then the health, label and pushing flag a briquette's record offers.
    void Initialization(Common::InitializationData& data) override;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void ManagedFixedUpdate() override;
    void ManagedUpdate() override;

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Cargo; }

private:
    void PassPushOn();

    std::unique_ptr<Strategies::GarbageBriquetteStrategy> mStrategy;
    Nodus::Subscription mStrategyPushing;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
