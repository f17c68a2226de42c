#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/CMDefines.h"
#include "game/levelobjects/models/bullets/ContactProjectileModel.h"
#include "host/core/Fwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Bullets {

// The cable shooter's spark: it flies along its local X at its creation speed and gives electrical damage
// takers it begins to touch a hit of its strength.
class CableBulletModel
    : public ContactProjectileModel<Common::IElectricalDamageTaker, Common::IElectricalDamageSource> {
public:
    CableBulletModel();
    ~CableBulletModel() override;

    // Editor-set: the machine definition.
    Host::TextAsset* StateMachine = nullptr;

    Core::ShotDamage ShotDamage() const { return mShotDamage; }
    // The speed from the record, which the machine's "MoveSpeed" starts at.
    float GetMoveSpeed() const { return mMoveSpeed; }
    Nodus::StateMachine::ISmMachine* Machine() const { return mMachine.get(); }

    // The pose, then the strength and speed the record offers.
    void Initialization(Common::InitializationData& data) override;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    // The hit step.
    void ManagedFixedUpdate() override;

    // Machine callbacks.
    // One step of the flight, at the machine's "MoveSpeed".
    void FlyOnUpdate();
    void DeathOnEnter();

    static void Declare(ClassTable& table);

protected:
    void OnCollision(Nodus::Object* toucher) override;

private:
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Core::ShotDamage mShotDamage = Core::ShotDamage::OneQuarter;
    Nodus::StateMachine::SmFloat* MoveSpeed = nullptr;
    float mMoveSpeed = 0.0f;
    Nodus::StateMachine::SmBool* Collision = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
