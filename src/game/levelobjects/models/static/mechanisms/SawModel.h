#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/IDirection.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/IMoveSpeed.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/mobs/IDangerous.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/mobs/INpc.h"
#include "host/core/Fwd.h"
#include "nodus/base/Direction2.h"
#include "nodus/base/Event.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

enum class SawWorkingMode : std::int32_t { Stopped = 0, Working = 1 };

// A circular saw travelling along saw guides: its machine decides when it moves and when it goes; each movement
// step requests its speed, cuts every physical-damage taker it touches, turns back on a saw met head-on and
// reports whether it attacked. Physical damage it takes goes to its machine.
class SawModel : public Common::Primary<Common::PositionedModel>,
                 public virtual Mobs::IMetal,
                 public virtual Common::IDirection,
                 public virtual Common::IMoveSpeed,
                 public virtual Common::IInPorts,
                 public virtual Mobs::INpc,
                 public virtual Mobs::IDangerous,
                 public virtual Common::ILabel,
                 public virtual Common::IPhysicalDamageSource,
                 public virtual Common::IPhysicalDamageTaker,
                 public virtual Common::ICellLockForPlacing {
public:
    // Physical damage per second of contact, and the size that fits between a saw guide's rails.
    static constexpr float mDamage = 1.0f;
    static constexpr float Size = 0.6f;

    Nodus::Event<> OnWorkingModeChanged;
    // The travel direction when the step touched a taker, else none.
    Nodus::Event<std::optional<Nodus::Direction2>> OnAttack;

    // Editor-set.
    Host::TextAsset* StateMachine = nullptr;
    Nodus::Direction2 mDirection = Nodus::Direction2::Right;
    std::string mLabel;
    float mMoveSpeed = 1.5f;
    Common::InPort* StartPort = nullptr;
    Common::InPort* StopPort = nullptr;

    SawWorkingMode WorkingMode = SawWorkingMode::Stopped;

    Nodus::Direction2 GetDirection() const override { return mDirection; }
    // No event and no pause: guides and gates turn the saw this way.
    void SetDirection(Nodus::Direction2 direction) override { mDirection = direction; }
    void TurnOn() override;
    void TurnOff() override;
    float GetMoveSpeed() const override { return mMoveSpeed; }
    void SetMoveSpeed(float speed) override { mMoveSpeed = speed; }
    std::vector<Common::InPort*> GetInPorts() override { return {StartPort, StopPort}; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // "PhysicalDamage" keeps the largest hit.
    void TakeDamage(const Common::DamageSourceInfo& info) override;
    bool PlacingLocked() const override { return true; }

    // The body's position while it exists; setting it moves body and model.
    Nodus::Vector2f Position() const override;
    void SetPosition(const Nodus::Vector2f& position) override;
    Nodus::Physics::PxBody* Body() const { return mBody; }

    void OnHighStartPort() { TurnOn(); }
    void OnHighStopPort() { TurnOff(); }

    // Machine callbacks.
    void Movement();
    void Death();

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    bool HeadOnSawAhead() const;

    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::Physics::PxBody* mBody = nullptr;
    Nodus::StateMachine::SmFloat* MoveSpeed = nullptr;
    Nodus::StateMachine::SmFloat* PhysicalDamage = nullptr;
    Nodus::StateMachine::SmBool* Move = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
