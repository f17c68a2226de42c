#pragma once

#include "game/levelobjects/models/common/ModelsFwd.h"
#include "nodus/base/Object.h"
#include "nodus/base/Orientation2.h"
#include "nodus/base/Vector2f.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Strategies {

// Moves the spring mob: whenever the last physics step found it standing it leaves the ground again at the
// machine's "MoveSpeed" along its own up axis; a ceiling reverses its speed; gravity pulls it down with the
// fall capped at 8. It keeps its own orientation, taken from the body at enable. No probe, no carried speed,
// no drag: the bounce follows from the hit flags alone.
class SpringObjectBehaviorStrategy : public Nodus::Object {
public:
    // The fall cap along the strategy's own Y, units per second.
    static constexpr float MaxFallSpeed = 8.0f;

    explicit SpringObjectBehaviorStrategy(Common::PhysicalModel& model);
    SpringObjectBehaviorStrategy(const SpringObjectBehaviorStrategy&) = delete;
    SpringObjectBehaviorStrategy& operator=(const SpringObjectBehaviorStrategy&) = delete;
    ~SpringObjectBehaviorStrategy() override;

    void OnManagedEnable();
    void OnManagedDisable();
    void ManagedFixedUpdate();

    // Gravity for one step and the fall cap; despite the name no drag.
    static void ProcessDragAndGravity(Nodus::Vector2f& localSpeed, const Nodus::Vector2f& localGravity);
    // A world speed added to the lasting speed.
    void AddGlobalSpeed(const Nodus::Vector2f& speed);

    virtual Nodus::Orientation2 Orientation() const { return mOrientation; }
    virtual void SetOrientation(const Nodus::Orientation2& orientation) { mOrientation = orientation; }
    virtual Nodus::Vector2f Position() const;
    const Nodus::Vector2f& LocalSpeed() const { return mLocalSpeed; }

    Common::PhysicalModel& Model;

private:
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::StateMachine::SmFloat* MoveSpeed = nullptr;
    Nodus::Orientation2 mOrientation;
    Nodus::Physics::PxBody* mBody = nullptr;
    Nodus::Vector2f mLocalSpeed;
};

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
