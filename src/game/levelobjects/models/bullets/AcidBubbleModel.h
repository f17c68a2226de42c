#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/CMDefines.h"
#include "game/levelobjects/models/bullets/ContactProjectileModel.h"
#include "host/core/Fwd.h"
#include "nodus/base/Event.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Bullets {

// The bubble an acid pool shoots: it inflates from nothing, rises along its local X at its creation speed and
// pops on whatever it begins to touch but what lets acid through, giving the acid takers among those a hit of
// its strength. Its machine ends it on "Collision" or when "Lifetime" runs out.
class AcidBubbleModel : public ContactProjectileModel<Common::IAcidDamageTaker, Common::IAcidDamageSource> {
public:
    // The bubble's scene scale is the machine's "Scale" times this.
    static constexpr float ScaleFactor = 0.5f;

    Nodus::Event<> OnStartDestruction;
    Nodus::Event<> OnStartInflation;

    AcidBubbleModel();
    ~AcidBubbleModel() override;

    // Editor-set: the machine definition.
    Host::TextAsset* StateMachine = nullptr;

    Core::ShotDamage ShotDamage() const { return mShotDamage; }
    float GetMoveSpeed() const { return mMoveSpeed; }
    float GetLifetime() const { return mLifetime; }
    Nodus::StateMachine::ISmMachine* Machine() const { return mMachine.get(); }

    // The pose, then the strength, speed and lifetime the record offers.
    void Initialization(Common::InitializationData& data) override;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    // The hit step.
    void ManagedFixedUpdate() override;

    // Machine callbacks.
    void InflationOnEnter();
    // The bubble shows at the machine's "Scale"; its trigger keeps its size.
    void Inflation();
    // One step of the rise, at the machine's "MoveSpeed".
    void Fly();
    void Death();

    static void Declare(ClassTable& table);

protected:
    void OnCollision(Nodus::Object* toucher) override;
    bool PassesThrough(const Nodus::Object* toucher) const override;

private:
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    float mMoveSpeed = 0.0f;
    Core::ShotDamage mShotDamage = Core::ShotDamage::OneQuarter;
    float mLifetime = 0.0f;
    Nodus::StateMachine::SmFloat* MoveSpeed = nullptr;
    Nodus::StateMachine::SmFloat* Scale = nullptr;
    Nodus::StateMachine::SmBool* Collision = nullptr;
    Nodus::StateMachine::SmFloat* Lifetime = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
