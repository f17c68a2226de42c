#pragma once

#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/static/traps/SnareModel.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// A snare that stabs upward in a cycle of wait, attack and reload that its machine runs.
class SpikesModel : public Common::Primary<SnareModel> {
public:
    Nodus::Event<> OnStartIdle;
    Nodus::Event<> OnStartWaitBeforeAttack;
    Nodus::Event<> OnStartAttack;
    Nodus::Event<> OnStartReload;

    static constexpr float mDamage = 1.0f;

    // The machine's "AttackTime" and "ReloadTime"; none while disabled.
    Nodus::StateMachine::SmFloat* AttackTime = nullptr;
    Nodus::StateMachine::SmFloat* ReloadTime = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void IdleOnEnter() { OnStartIdle.Raise(); }
    void WaitBeforeAttackSoundOnEnter() { OnStartWaitBeforeAttack.Raise(); }
    void StartAttackOnEnter() { OnStartAttack.Raise(); }
    void ReloadOnEnter() { OnStartReload.Raise(); }
    void Attack() { StrikeUp(); }

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Cargo; }
    // The lower half of the local box.
    Nodus::Bounds2f BodyBox() const override;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
