#pragma once

#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/static/traps/SnareModel.h"

namespace Assets::Scripts::LevelObjects::Views {
class MineView;
}

namespace Assets::Scripts::LevelObjects::Models::Static {

// A snare that blows up: its death burns everything within reach, itself included.
class MineModel : public Common::Primary<SnareModel> {
public:
    Nodus::Event<> OnSelfDestructionActivated;
    Nodus::Event<> OnExplosion;

    static constexpr float mDamage = 1.0f;
    // Half the side of the blast box.
    static constexpr float BlastReach = 1.75f;

    // The machine's "SleepDelayTime"; none while disabled.
    Nodus::StateMachine::SmFloat* WaitBefore = nullptr;
    // Editor-set: beeps at each of the mine's steps.
    Views::MineView* ViewPart = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void ManagedFixedUpdate() override;
    void SleepDelayOnEnter();
    // Fire damage to every physical damage taker in the blast box, then the death.
    void DeathOnEnter() override;

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Cargo; }
    Nodus::Bounds2f BodyBox() const override;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
