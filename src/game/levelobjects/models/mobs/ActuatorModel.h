#pragma once

#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/IMoveSpeed.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/mobs/MobAccessors.h"
#include "game/levelobjects/models/strategies/ICustomVelocityAffector.h"
#include "host/core/Fwd.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Event.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// A rod pushed up out of a fixed base along the actuator's local +y. The rod's box grows downward as much as
// the body rises, so it always stays joined to the base; its machine says how far and how fast it goes, and
// the rod stops at whatever blocks it. Level scripts may set its length before it is enabled.
class ActuatorModel : public Common::Primary<Common::PositionedModel>,
                      public Strategies::ICustomVelocityAffector,
                      public virtual Common::IMoveSpeed,
                      public virtual Common::IInPorts,
                      public virtual Common::IOutPorts,
                      public virtual ILength,
                      public virtual Common::ICellLockForPlacing {
public:
    // How far the rod reaches down into the base.
    static constexpr float mBaseSize = 0.4f;
    // The base's height.
    static constexpr float mStockSize = 0.6f;
    // Units per second of the retraction, whatever the move speed.
    static constexpr float RetractionSpeed = 8.0f;
    static constexpr float MaxMoveSpeed = 8.0f;

    // The rod's box changed; its view reshapes the rod.
    Nodus::Event<> OnResizing;

    // Editor-set.
    Host::TextAsset* StateMachine = nullptr;
    Common::InPort* StartPort = nullptr;
    Common::InPort* StopPort = nullptr;
    Common::InPort* ForwardPort = nullptr;
    Common::InPort* BackwardPort = nullptr;
    Common::OutPort* HitPort = nullptr;
    Common::OutPort* RetractedPort = nullptr;
    Common::OutPort* ExtendedPort = nullptr;
    std::string mLabel;

    ActuatorModel();
    ~ActuatorModel() override;

    Nodus::Physics::PxBody* Stock() const { return mStock; }
    Nodus::Physics::PxBody* Base() const { return mBase; }
    // The machine's values; the editor speed and false while disabled.
    float MoveSpeed() const;
    float Direction() const;
    bool Forward() const;
    bool Backward() const;
    // The rod's measured length, "CurrentLength".
    float CurrentLength() const;

    Strategies::BehaviourType BehaviourType() const override { return Strategies::BehaviourType::Elevator; }
    float GetMoveSpeed() const override { return mMoveSpeed; }
    // Stores at most 8.
    void SetMoveSpeed(float speed) override;
    float GetLength() const override { return mLength; }
    // Stores 0 for 0 or less, then rebuilds what depends on the actuator.
    void SetLength(float length) override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    bool PlacingLocked() const override { return true; }
    // Start, Stop, Forward, Backward.
    std::vector<Common::InPort*> GetInPorts() override {
        return {StartPort, StopPort, ForwardPort, BackwardPort};
    }
    // Hit, Retracted, Extended.
    std::vector<Common::OutPort*> GetOutPorts() override { return {HitPort, RetractedPort, ExtendedPort}; }

    void OnManagedEnable() override;
    // The view shapes the rod once everything is up.
    void Binding() override;
    void OnManagedDisable() override;

    void OnHighStartPort();
    void OnLowStartPort();
    void OnHighStopPort();
    void OnLowStopPort();
    // Clears "Hit" as well.
    void OnHighForwardPort();
    void OnLowForwardPort();
    void OnHighBackwardPort();
    void OnLowBackwardPort();

    // Machine callbacks.
    void CollisionOnUpdate();
    void IncResizingOnUpdate();
    void DecResizingOnUpdate();
    void HitOnEnter();
    void RetractedOnEnter();
    void ExtendedOnEnter();

    static void Declare(ClassTable& table);

private:
    // Measures the rod, gives its box the machine's length and asks the physics for speed along local +y.
    void Resize(float speed);

    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::Physics::PxBody* mStock = nullptr;
    Nodus::Physics::PxBody* mBase = nullptr;
    Nodus::Bounds2f mStockBox;
    Nodus::StateMachine::SmBool* Hit = nullptr;
    Nodus::StateMachine::SmFloat* mCurrentLength = nullptr;
    Nodus::StateMachine::SmFloat* LengthWithoutAdjustment = nullptr;
    Nodus::StateMachine::SmFloat* mMachineMoveSpeed = nullptr;
    Nodus::StateMachine::SmFloat* mDirection = nullptr;
    Nodus::StateMachine::SmBool* mForward = nullptr;
    Nodus::StateMachine::SmBool* mBackward = nullptr;
    Nodus::StateMachine::SmBool* Start = nullptr;
    Nodus::StateMachine::SmBool* Stop = nullptr;
    float mMoveSpeed = 1.0f;
    float mLength = 0.0f;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
