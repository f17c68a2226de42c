#pragma once

#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/strategies/LandingStandardStrategy.h"
#include "nodus/base/ConversionGeometry.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Direction2.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxLayer.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Strategies {

// The walk-and-jump controller of the hero and of every walking mob: the landing strategy with a will. The
// owner's machine sets "Move", "Jump" and "MoveSpeed"; the controller walks the body along its own X axis
// (local +X is ahead, world -X when mirrored), starts and ends jumps of a fixed height, steps up low
// ledges, rides elevators touching its head, and writes back what it senses: "Fly", "Landed", "TopHit",
// "Obstacle", "Emptiness", "Danger", "Npc" and "Pushing". The machines run after the per-step callbacks, so
// their transitions see this step's senses.
//
// The owner's machine must exist when OnManagedEnable binds it; a missing variable fails the enable with the
// machine's "parameter not found: " and the name.
class ManagedObjectBehaviorStrategy : public LandingStandardStrategy {
public:
    Nodus::Event<> OnMoveStateChanged;
    Nodus::Event<> OnOrientationChanged;
    Nodus::Event<> OnJump;
    // Raised in every step in which the head touches something.
    Nodus::Event<> OnTopCollision;

    explicit ManagedObjectBehaviorStrategy(Common::PhysicalModel& model);
    ~ManagedObjectBehaviorStrategy() override;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void OnBodyBoundsChanged() override;
    void ManagedFixedUpdate() override;
    virtual bool IsMoving() const;

    // Once per displayed frame (the hero): while airborne, counts down the grace for a jump after leaving a
    // support. Owners that never call it keep the grace they had.
    void ManagedUpdate();

    // For the owner's view; a script that walks the owner by hand calls StartMoving before and StopMoving
    // after.
    void StartMoving() { OnMoveStateChanged.Raise(); }
    void StopMoving() { OnMoveStateChanged.Raise(); }
    void StartRotate() { OnOrientationChanged.Raise(); }

    float GetMoveSpeed() const;
    void SetMoveSpeed(float value);
    bool FreeFall() const;
    bool InJumpingState() const { return mInJumpingState; }
    void SetInJumpingState(bool value) { mInJumpingState = value; }
    float JumpingStartSpeed() const { return mJumpingStartSpeed; }
    bool CanJump() const { return mCanJump; }
    float TimerBetweenJumps() const { return mTimerBetweenJumps; }
    std::int32_t RestFramesForJump() const { return mRestFramesForJump; }

    // Each takes the step's head speed or step-up speed by reference and tells whether the probe counts.
    bool ProcessTopContact(Nodus::Vector2f& frameLocalSpeed,
                           const Nodus::InverseOrientation2& inverseOrientation);
    bool ProcessSideContact(const Nodus::Bounds2f& bounds, float& obstacleSpeed,
                            const Nodus::Vector2f& localSpeed,
                            const Nodus::InverseOrientation2& inverseOrientation);

    // A new filter on the layer with the owner's label (none when it has none or it is blank).
    std::unique_ptr<Nodus::Physics::PxFilter> CreateFilter(Nodus::Physics::PxLayer layer) const;

    // Refills the result with the distinct owners of type T in the strip of the distance on the side of the
    // body's box; the result stays as it is without a body.
    template <class T> void Nearest(Nodus::Direction2 direction, float distance, std::vector<T*>& result) {
        Nodus::Physics::PxBody* body = Model.Body();
        if (body == nullptr) return;
        body->Scene()->AreaCast<T>(Strip(*body, direction, distance),
                                   Nodus::Physics::PxFilter::LayersFilter().Set(
                                       Nodus::Physics::PxLayer::Body | Nodus::Physics::PxLayer::Compensator),
                                   result);
    }
    // The nearest owner of type T among Body bodies in the strip ahead (local Right) or above (local Top).
    template <class T> T* NearestForward(float distance) {
        return NearestOnSide<T>(Nodus::Direction2::Right, distance);
    }
    template <class T> T* NearestTop(float distance) {
        return NearestOnSide<T>(Nodus::Direction2::Top, distance);
    }

    float JumpHeight = 1.125f;

protected:
    Nodus::StateMachine::ISmMachine& Machine() const { return *mMachine; }

    Nodus::Bounds2f mTopBoxContact;
    Nodus::Bounds2f mEmptinessBoxContact;
    Nodus::Bounds2f mFrontObstacleBoxContact;
    Nodus::Bounds2f mBackwardObstacleBoxContact;
    Nodus::Bounds2f mDangerousBoxContact;
    float mMinimalIntervalJumps = 0.5f;
    float mTimerBetweenJumps = 0.0f;
    bool mWaitFrameAfterJumpBeforeCalculateBottomContact = false;
    bool mCanJump = false;
    std::int32_t mRestFramesForJump = 0;
    std::int32_t mMaxFramesForJump = 2;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::StateMachine::SmFloat* MoveSpeed = nullptr;
    Nodus::StateMachine::SmBool* Obstacle = nullptr;
    Nodus::StateMachine::SmBool* Emptiness = nullptr;
    Nodus::StateMachine::SmBool* Danger = nullptr;
    Nodus::StateMachine::SmBool* Npc = nullptr;
    bool mPreviousFlyState = true;
    Nodus::StateMachine::SmBool* Fly = nullptr;
    Nodus::StateMachine::SmBool* Landed = nullptr;
    Nodus::StateMachine::SmBool* Move = nullptr;
    Nodus::StateMachine::SmBool* Jump = nullptr;
    Nodus::StateMachine::SmBool* TopHit = nullptr;
    Nodus::StateMachine::SmBool* Pushing = nullptr;
    std::unique_ptr<Nodus::Physics::PxFilter> mObstacleFilter;
    std::unique_ptr<Nodus::Physics::PxFilter> mEmptinessFilter;
    float mJumpingStartSpeed = 0.0f;
    bool mInJumpingState = false;

private:
    static Nodus::Bounds2f Strip(const Nodus::Physics::PxBody& body, Nodus::Direction2 side, float distance) {
        return Nodus::Conversion::ToBounds2f(
            Nodus::Conversion::ToBounds2f(body.LocalBounds(), side, distance), body.Position(),
            body.Orientation());
    }

    template <class T> T* NearestOnSide(Nodus::Direction2 side, float distance) {
        Nodus::Physics::PxBody* body = Model.Body();
        if (body == nullptr) return nullptr;
        return body->Scene()->GetNearest<T>(
            Strip(*body, side, distance), Nodus::Conversion::ToDirection(side, body->Orientation()),
            Nodus::Physics::PxFilter::LayersFilter().Set(Nodus::Physics::PxLayer::Body));
    }

    // Parts A (support and jump), B (speed and permissions) and C (senses and events) of one step.
    void ProcessSupportAndJump(const Nodus::InverseOrientation2& inverse, const Nodus::Vector2f& localGravity,
                               Nodus::Vector2f& carried);
    void StartJump(const Nodus::InverseOrientation2& inverse, const Nodus::Vector2f& localGravity);
    // Standing: the support's speed is carried; just left: the last carried speed becomes lasting speed.
    void RideSupport(Nodus::Vector2f& carried);
    void UpdatePermissions(const Nodus::Vector2f& carried, const Nodus::Vector2f& localDragAxis,
                           const Nodus::Vector2f& localGravity);
    void Sense(const Nodus::Physics::PxBody& body, bool topHit, bool frontObstacle);
};

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
