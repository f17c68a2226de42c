#pragma once

#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/ICreateBySpawner.h"
#include "game/levelobjects/models/common/ICreateSurfacePressure.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"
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

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The pushable garbage briquette: a cargo body that falls, lands and rides under its landing strategy,
// carries what stands on it, squeezes pressure damage takers under it and passes a push on to a
// push-enabled briquette right ahead.
class GarbageBriquetteModel : public Common::Primary<Common::PhysicalModel>,
                              public virtual Common::ILabel,
                              public Strategies::ICustomVelocityAffector,
                              public virtual Common::IPressureDamageSource,
                              public virtual Common::IPressureDamageTaker,
                              public virtual IPushing,
                              public virtual IUnbreakable,
                              public virtual Common::ICreateSurfacePressure,
                              public virtual Strategies::ISpeedControl,
                              public virtual Common::ICreateBySpawner,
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

    Strategies::GarbageBriquetteStrategy* Strategy() const { return mStrategy.get(); }

    Strategies::BehaviourType BehaviourType() const override { return Strategies::BehaviourType::Elevator; }
    Nodus::Direction2 PressureDirection() const override;
    void TakeDamage(const Common::DamageSourceInfo& info) override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }

    bool GetPushing() const override { return mPushing; }
    void SetPushing(bool value) override { mPushing = value; }
    bool GetUnbreakable() const override { return mUnbreakable; }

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

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Cargo; }

private:
    void PassPushOn();

    std::unique_ptr<Strategies::GarbageBriquetteStrategy> mStrategy;
    Nodus::Subscription mStrategyPushing;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
