#pragma once

#include "game/levelobjects/models/mobs/MobsFwd.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Event.h"
#include "nodus/base/Object.h"
#include "nodus/base/Orientation2.h"
#include "nodus/base/Vector2f.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Strategies {

// Moves the ball-lightning mob: a crawler without gravity that rolls around walls and elevators. At a wall
// ahead it turns a quarter turn to climb it, where the surface under it ends it turns the other way to follow
// it around the edge, and with no surface at all it flies straight on. Each step it rides the speed of the
// surface it touches plus its crawl; it keeps no lasting speed. It remembers the single body it clings to:
// once that body is destroyed, the next loss of contact does not turn it.
class BallLightingStrategy : public Nodus::Object {
public:
    // Raised after every change of the orientation; the owner turns itself and its view on it.
    Nodus::Event<> OnOrientationChanged;

    explicit BallLightingStrategy(Mobs::BallLightingModel& model);
    BallLightingStrategy(const BallLightingStrategy&) = delete;
    BallLightingStrategy& operator=(const BallLightingStrategy&) = delete;
    ~BallLightingStrategy() override;

    void OnManagedEnable();
    // Drops the anchor, leaves the scene's destruction event and releases the machine handle.
    void OnManagedDisable();
    void ManagedFixedUpdate();
    // The handler of the scene's destruction of a body.
    void Destroy(Nodus::Physics::PxBody* body);

    virtual Nodus::Orientation2 Orientation() const { return mOrientation; }
    virtual void SetOrientation(const Nodus::Orientation2& orientation);
    virtual Nodus::Vector2f Position() const;

    float GetMoveSpeed() const;
    void SetMoveSpeed(float value);
    bool GetFly() const;
    void SetFly(bool value);
    bool GetMove() const;
    void SetMove(bool value);
    bool IsFlying() const { return GetFly(); }

    const Nodus::Physics::PxBody* Anchor() const { return mAnchor; }
    bool KeepDirection() const { return mKeepDirection; }

private:
    // A probe turned by the orientation about the centre of the owner's box and placed at the body.
    Nodus::Bounds2f Place(const Nodus::Bounds2f& probe) const;

    Mobs::BallLightingModel& mModel;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::StateMachine::SmFloat* MoveSpeed = nullptr;
    Nodus::StateMachine::SmBool* Fly = nullptr;
    Nodus::StateMachine::SmBool* Move = nullptr;
    Nodus::Physics::PxBody* mAnchor = nullptr;
    bool mKeepDirection = false;
    Nodus::Physics::PxScene* mScene = nullptr;
    Nodus::Physics::PxBody* mBody = nullptr;
    Nodus::Orientation2 mOrientation;
    Nodus::Bounds2f mRightBox;
    Nodus::Bounds2f mBottomBox;
    Nodus::Vector2f mPivotOffset;
    bool mPrevContact = false;
    Nodus::Subscription mBodyDestroy;
};

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
