#pragma once

#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/mobs/IPushing.h"
#include "game/levelobjects/models/static/traps/SnareModel.h"

#include <string>

namespace Assets::Scripts::LevelObjects::Models::Static {

// A snare that strikes upward once armed; the trap spawner also makes it during play, from a TrapData.
class TrapModel : public Common::Primary<SnareModel>,
                  public virtual Common::ILabel,
                  public virtual Mobs::IPushing,
                  public virtual Common::ICellLockForPlacing {
public:
    Nodus::Event<> OnStartIdle;
    Nodus::Event<> OnStartAttack;
    Nodus::Event<> OnAttack;

    static constexpr float mDamage = 1.0f;

    std::string mLabel;
    // The wide body, one unit across.
    bool mPushing = false;
    // The machine's "AttackTime"; none while disabled.
    Nodus::StateMachine::SmFloat* AttackTime = nullptr;

    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    bool GetPushing() const override { return mPushing; }
    void SetPushing(bool value) override { mPushing = value; }
    bool PlacingLocked() const override { return true; }

    // The position, orientation and delayed body, then the label and the pushing flag the data offers.
    void Initialization(Common::InitializationData& data) override;
    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void IdleOnEnter() { OnStartIdle.Raise(); }
    void StartAttackOnEnter() { OnStartAttack.Raise(); }
    void Attack();

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Npc; }
    Nodus::Bounds2f BodyBox() const override;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
