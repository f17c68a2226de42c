/*
 * Runs one physics step of a walker in a fixed order: support and jump, clipping, gravity,
 * permissions, head and side probes, the move itself, then the senses. Speed comes in three parts
 * in the body's own frame: mLocalSpeed lasts from step to step, while the speed carried by a
 * support and the walker's own speed are built anew each step. mBottomContact and
 * mPreviousBottomContact are settled first, and the rest of the step relies on them. Enabling
 * binds the machine's variables that the step reads and writes, so it must come before the speed
 * accessors are used.
 */
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategy.h"

#include "game/core/CMDefines.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/mobs/IDangerous.h"
#include "game/levelobjects/models/mobs/INpc.h"
#include "game/levelobjects/models/strategies/PxLayersAndCompensatorFilter.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/InterfaceCast.h"
#include "nodus/base/Math.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "nodus/step/Step.h"

#include <limits>

namespace Assets::Scripts::LevelObjects::Models::Strategies {

namespace Physic = Core::CMDefines::MobsSettings::Physic;
using Nodus::Direction2;
using Nodus::Vector2f;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxLayer;

namespace {

// Also serves as a small length, for the thickness of the head probe and the clearance over a
// ledge, so a change of the step time changes those distances too.
constexpr float BehaviorStepTime = Nodus::Step::DeltaTime;
constexpr float StepUpTolerance = 0.0001f;

} // namespace

ManagedObjectBehaviorStrategy::ManagedObjectBehaviorStrategy(Common::PhysicalModel& model)
    : LandingStandardStrategy(model) {}

ManagedObjectBehaviorStrategy::~ManagedObjectBehaviorStrategy() = default;

void ManagedObjectBehaviorStrategy::OnManagedEnable() {
    LandingStandardStrategy::OnManagedEnable();
    // The side probes look for mobs' and other Body bodies, while the probe for missing ground
    // looks for what can be stood on. Both filters copy the owner's label here, so a later change
    // of label needs a new enable.
    mObstacleFilter = CreateFilter(PxLayer::Body);
    mEmptinessFilter = CreateFilter(PxLayer::Cargo | PxLayer::Elevators | PxLayer::Walls);
    Core::Gameplay::LevelWorld* world = Model.World();
    if (world == nullptr || world->SmScene() == nullptr) throw Nodus::NullReferenceException();
    // A second enable without a disable between them must give up the old machine before its owner
    // pointer is replaced.
    if (mMachine) mMachine->Dispose();
    mMachine = world->SmScene()->GetMachine(*this, Model);
    // These point at cells of mMachine and do not own them, so they must be bound again whenever
    // the machine is replaced.
    MoveSpeed = &mMachine->GetFloat("MoveSpeed");
    Obstacle = &mMachine->GetBool("Obstacle");
    Emptiness = &mMachine->GetBool("Emptiness");
    Danger = &mMachine->GetBool("Danger");
    Npc = &mMachine->GetBool("Npc");
    Fly = &mMachine->GetBool("Fly");
    Landed = &mMachine->GetBool("Landed");
    Move = &mMachine->GetBool("Move");
    Jump = &mMachine->GetBool("Jump");
    TopHit = &mMachine->GetBool("TopHit");
    Pushing = &mMachine->GetBool("Pushing");
    // Only the value reported by JumpingStartSpeed: StartJump works out its own speed from the
    // current JumpHeight, so a later change of height reaches the jump but not this field. With
    // the default 1.125 it is 1.5 times the square root of gravity.
    mJumpingStartSpeed = Nodus::Math::Sqrt(2.0f * JumpHeight * Physic::GravityValue);
}

void ManagedObjectBehaviorStrategy::OnManagedDisable() {
    LandingStandardStrategy::OnManagedDisable();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    MoveSpeed = nullptr;
    Obstacle = Emptiness = Danger = Npc = Fly = Landed = Move = Jump = TopHit = Pushing = nullptr;
}

std::unique_ptr<Nodus::Physics::PxFilter> ManagedObjectBehaviorStrategy::CreateFilter(PxLayer layer) const {
    std::string label;
    if (const auto* labelled = Nodus::InterfaceCast<const Common::ILabel>(&Model))
        label = labelled->GetLabel();
    if (PxLayersAndCompensatorFilter::IsBlank(label)) label.clear();
    return std::make_unique<PxLayersAndCompensatorFilter>(layer, std::move(label));
}

// The probes are kept in the body's frame, with +X ahead, and are turned and placed only when
// cast, so flipping needs no rebuild. Without a body the former boxes stay.
void ManagedObjectBehaviorStrategy::OnBodyBoundsChanged() {
    LandingStandardStrategy::OnBodyBoundsChanged();
    const PxBody* body = Model.Body();
    if (body == nullptr) return;
    const Nodus::Bounds2f box = body->LocalBounds();
    mBottomBoxContact = Nodus::Bounds2f(box.MinX, box.MinY - 0.25f, box.MaxX, box.MinY);
    mTopBoxContact = Nodus::Bounds2f(box.MinX, box.MaxY, box.MaxX, box.MaxY + BehaviorStepTime);
    // Starts a little ahead of the box and below its feet. For a box from -0.5 to 0.5 in X with
    // its bottom at 0, it covers X from 0.625 to 1 and Y from -0.25 to 0.
    mEmptinessBoxContact = Nodus::Bounds2f(box.MaxX + 0.125f, box.MinY - 0.25f, box.MaxX + 0.5f, box.MinY);
    mFrontObstacleBoxContact = Nodus::Bounds2f(box.MaxX, box.MinY, box.MaxX + 0.0625f, box.MaxY);
    mBackwardObstacleBoxContact = Nodus::Bounds2f(box.MinX - 0.0625f, box.MinY, box.MinX, box.MaxY);
    mDangerousBoxContact = Nodus::Bounds2f(box.MaxX, box.MinY - 0.25f, box.MaxX + 0.25f, box.MaxY);
}

bool ManagedObjectBehaviorStrategy::IsMoving() const {
    return Move != nullptr && Move->Get();
}

// Like SetMoveSpeed and FreeFall, this needs an enabled strategy, since the pointer is null before
// the enable and after the disable; IsMoving answers false there instead.
float ManagedObjectBehaviorStrategy::GetMoveSpeed() const {
    return MoveSpeed->Get();
}

void ManagedObjectBehaviorStrategy::SetMoveSpeed(float value) {
    MoveSpeed->Set(value);
}

bool ManagedObjectBehaviorStrategy::FreeFall() const {
    return Fly->Get();
}

void ManagedObjectBehaviorStrategy::ManagedUpdate() {
    // The count goes on below zero during a long flight; the lower bound keeps the decrement from
    // overflowing.
    if (!mBottomContact && mRestFramesForJump > std::numeric_limits<std::int32_t>::min())
        --mRestFramesForJump;
}

void ManagedObjectBehaviorStrategy::RideSupport(Vector2f& carried) {
    if (mBottomContact) InfluencingSpeedCacheCalculator::ApplyAsAttach(carried, mInfluencingSpeedCache);
    if (mPreviousBottomContact && !mBottomContact) {
        // A catapult's launch replaces the vertical speed instead of adding to it, so speed built
        // up before does not change the launch.
        if (IsCatapultType(mInfluencingSpeedCache.BehaviourType())) mLocalSpeed.Y = 0.0f;
        InfluencingSpeedCacheCalculator::ApplyAsAttach(mLocalSpeed, mPreviousInfluencingSpeedCache);
    }
}

// Turns the support's speed into lasting speed and adds the jump to it. RideSupport is not called
// in this step, so the support's speed is not counted twice.
void ManagedObjectBehaviorStrategy::StartJump(const Nodus::InverseOrientation2& inverse,
                                              const Vector2f& localGravity) {
    // Makes the next step skip the bottom probe, as the walker is still so close to the support
    // that it could be taken for a landing.
    mWaitFrameAfterJumpBeforeCalculateBottomContact = false;
    mCanJump = false;
    mInJumpingState = true;
    mTimerBetweenJumps = mMinimalIntervalJumps;

    mPreviousBottomContact = mBottomContact;
    // Only for its collection of supports: a jump leaves whatever was found.
    CheckBottomContact(mPreviousBottomContact, inverse);
    // Lets the permissions and senses later in this step treat the walker as airborne, whatever
    // the probe found.
    mBottomContact = false;
    RefreshInfluencingSpeedCaches();

    // On a catapult the jump adds no speed of its own; the vertical speed becomes zero, so the
    // last line of this method ends the jumping state at once.
    if (IsCatapultType(mInfluencingSpeedCache.BehaviourType())) {
        mLocalSpeed.Y = 0.0f;
    } else {
        if (mPreviousBottomContact)
            InfluencingSpeedCacheCalculator::ApplyAsAttach(mLocalSpeed, mPreviousInfluencingSpeedCache);
        // A fall in progress would shorten the jump and is dropped, while upward speed taken from
        // the support stays and adds to it.
        if (mLocalSpeed.Y < 0.0f) mLocalSpeed.Y = 0.0f;
        // This step's gravity is paid in advance, so the jump leaves at the full start speed.
        mLocalSpeed.Y += Nodus::Math::Sqrt(2.0f * JumpHeight * Nodus::Math::Abs(localGravity.Y)) -
                         localGravity.Y * mGravityScale * BehaviorStepTime;
    }
    OnJump.Raise();
    if (!(mLocalSpeed.Y > 0.0f)) mInJumpingState = false;
}

void ManagedObjectBehaviorStrategy::ProcessSupportAndJump(const Nodus::InverseOrientation2& inverse,
                                                          const Vector2f& localGravity, Vector2f& carried) {
    // Jump is read as a level, not as a press: while it stays set, a new jump starts as soon as
    // the rest allows. mCanJump was settled by UpdatePermissions in an earlier step.
    if (Jump->Get() && !mInJumpingState && mCanJump && mTimerBetweenJumps <= 0.0f) {
        StartJump(inverse, localGravity);
        return;
    }
    if (mInJumpingState) {
        mPreviousBottomContact = mBottomContact;
        if (mWaitFrameAfterJumpBeforeCalculateBottomContact) {
            mBottomContact = CheckBottomContact(mPreviousBottomContact, inverse);
        } else {
            mBottomContact = false;
            mWaitFrameAfterJumpBeforeCalculateBottomContact = true;
        }
        RefreshInfluencingSpeedCaches();
        RideSupport(carried);
        // The jump is over once the upward speed is gone, not at the landing, so the falling half
        // counts as plain flight.
        if (!(mLocalSpeed.Y > 0.0f)) mInJumpingState = false;
        return;
    }
    mPreviousBottomContact = mBottomContact;
    mBottomContact = CheckBottomContact(mPreviousBottomContact, inverse);
    RefreshInfluencingSpeedCaches();
    RideSupport(carried);
    // On a support sideways momentum is dropped, because walking and riding supply their X speed
    // anew each step. In the air it is kept.
    if (mBottomContact) mLocalSpeed.X = 0.0f;
}

void ManagedObjectBehaviorStrategy::UpdatePermissions(const Vector2f& carried, const Vector2f& localDragAxis,
                                                      const Vector2f& localGravity) {
    // A support that carries the walker sideways turns the drag off for this step, so drag does
    // not work against the ride.
    if (mBottomContact && carried.X != 0.0f) {
        mCanJump = !mInJumpingState;
        return;
    }
    ProcessDrag(mLocalSpeed, localDragAxis, localGravity);
    if (mBottomContact) {
        mCanJump = !mInJumpingState;
        return;
    }
    // Leaving a support grants the grace again, but leaving a catapult does not. With 2 frames,
    // ManagedUpdate takes the count to 1, 0 and -1, and a jump is refused from -1 on.
    if (mPreviousBottomContact &&
        mInfluencingSpeedCache.BehaviourType() != Strategies::BehaviourType::Catapult)
        mRestFramesForJump = mMaxFramesForJump;
    mCanJump = !mInJumpingState && mRestFramesForJump >= 0;
}

void ManagedObjectBehaviorStrategy::ManagedFixedUpdate() {
    // Under manual control nothing is sensed either, so the machine's variables keep their last
    // values.
    if (Model.ManualControl()) return;
    PxBody* body = Model.Body();
    if (body == nullptr || !mMachine) return;
    const Nodus::Orientation2 orientation = body->Orientation();
    const Nodus::InverseOrientation2 inverse = orientation.Inverse();
    const Vector2f localGravity = Nodus::Conversion::ToVector2f(Physic::Gravity(), inverse);
    const Vector2f localDragAxis = Nodus::Conversion::ToVector2f(DragAxis, inverse);
    Vector2f headSpeed;
    Vector2f carried;

    ProcessSupportAndJump(inverse, localGravity, carried);

    ClipLocalSpeedOnContact(mLocalSpeed, *body);
    ProcessGravity(mLocalSpeed, localGravity, mGravityScale);
    UpdatePermissions(carried, localDragAxis, localGravity);
    // Counted down after the jump test, and already in the step of the jump. An interval of 0.5
    // with steps of 1/64 lets the next jump start 32 steps later at the earliest.
    if (mTimerBetweenJumps > 0.0f) mTimerBetweenJumps -= BehaviorStepTime;

    const bool topHit = ProcessTopContact(headSpeed, inverse);
    Vector2f own = headSpeed + mExternalSpeedOneFrame;
    // Speed given from outside counts for one step only, so a lasting push has to be given again
    // in each step.
    mExternalSpeedOneFrame = Vector2f::Zero;

    bool frontObstacle = false;
    float frontStepSpeed = 0.0f;
    float backStepSpeed = 0.0f;
    if (body->GetLocalHit(Direction2::Right))
        frontObstacle = ProcessSideContact(mFrontObstacleBoxContact, frontStepSpeed, mLocalSpeed, inverse);
    // The result is ignored on purpose of the probe's side: a body behind can lift the walker over
    // a ledge but does not set Obstacle.
    if (body->GetLocalHit(Direction2::Left))
        ProcessSideContact(mBackwardObstacleBoxContact, backStepSpeed, mLocalSpeed, inverse);
    const float stepUpSpeed = Nodus::Math::Max(frontStepSpeed, backStepSpeed);
    if (!Nodus::Math::CompareFloatToZero(stepUpSpeed, StepUpTolerance)) {
        own.Y += stepUpSpeed;
        // A downward speed left in place would take away part of the lift.
        if (mLocalSpeed.Y < 0.0f) mLocalSpeed.Y = 0.0f;
    }
    if (Move->Get()) own.X += MoveSpeed->Get();

    mCurrentSpeed = Nodus::Conversion::ToVector2f(own + carried + mLocalSpeed, orientation);
    body->AddGlobalSpeed(mCurrentSpeed);
    Model.UpdatePosition();

    Sense(*body, topHit, frontObstacle);
    // The controller deals no pressure damage.
    mPressureDamageTakers.clear();
    mPreviousStepSpeed = mCurrentSpeed;
}

void ManagedObjectBehaviorStrategy::Sense(const PxBody& body, bool topHit, bool frontObstacle) {
    Nodus::Physics::PxScene& scene = *body.Scene();
    const Nodus::Orientation2 orientation = body.Orientation();

    TopHit->Set(false);
    if (topHit) {
        TopHit->Set(true);
        OnTopCollision.Raise();
    }

    // Missing ground ahead is reported only while standing; in the air the variable stays false.
    Emptiness->Set(false);
    if (mBottomContact &&
        scene
            .AreaCast(Nodus::Conversion::ToBounds2f(mEmptinessBoxContact, body.Position(), orientation),
                      mEmptinessFilter.get(), true)
            .empty())
        Emptiness->Set(true);

    Obstacle->Set(false);
    if (frontObstacle) Obstacle->Set(true);

    Danger->Set(false);
    Npc->Set(false);
    if (mBottomContact) {
        const auto& found = scene.AreaCast(
            Nodus::Conversion::ToBounds2f(mDangerousBoxContact, body.Position(), orientation), nullptr, true);
        for (const PxBody* other : found) {
            if (Nodus::InterfaceCast<const Mobs::IDangerous>(other->Object) != nullptr) Danger->Set(true);
            if (Nodus::InterfaceCast<const Mobs::INpc>(other->Object) != nullptr) Npc->Set(true);
        }
    }

    // A walker that touches a support while its jump still rises counts as flying.
    const bool fly = !mBottomContact || mInJumpingState;
    Fly->Set(fly);
    // Landed is a pulse of one step: set when Fly turns false and cleared in the next step.
    // mPreviousFlyState starts as true, so a walker that first appears on the ground also gets it.
    if (Landed->Get()) Landed->Set(false);
    if (fly != mPreviousFlyState) {
        mPreviousFlyState = fly;
        if (!fly) Landed->Set(true);
    }

    // These follow the bottom contact and not Fly, so OnStartFalling is raised for a jump off a
    // support as well.
    if (mBottomContact && !mPreviousBottomContact) OnLanded.Raise();
    if (mPreviousBottomContact && !mBottomContact) OnStartFalling.Raise();

    // Must come after Obstacle has been written, or it would use the previous step's value.
    Pushing->Set(Move->Get() && Obstacle->Get());
}

// Returns true for whatever touches the head, but only elevators add their speed, turned into the
// walker's frame.
bool ManagedObjectBehaviorStrategy::ProcessTopContact(Vector2f& frameLocalSpeed,
                                                      const Nodus::InverseOrientation2& inverseOrientation) {
    const PxBody* body = Model.Body();
    if (body == nullptr || !body->GetLocalHit(Direction2::Top)) return false;
    const auto& found = body->Scene()->AreaCast(
        Nodus::Conversion::ToBounds2f(mTopBoxContact, body->Position(), body->Orientation()),
        Nodus::Physics::PxFilter::LayersAndSpeedFilter().Set(PxLayer::Elevators), true);
    if (!found.empty())
        frameLocalSpeed =
            frameLocalSpeed +
            Nodus::Conversion::ToVector2f(Nodus::Physics::PxScene::CalculateSpeed(found), inverseOrientation);
    return true;
}

// Returns true when the side is blocked, and false when it is free or holds a ledge low enough to
// climb; only the ledge sets obstacleSpeed.
bool ManagedObjectBehaviorStrategy::ProcessSideContact(const Nodus::Bounds2f& bounds, float& obstacleSpeed,
                                                       const Vector2f& localSpeed,
                                                       const Nodus::InverseOrientation2& inverseOrientation) {
    const PxBody* body = Model.Body();
    if (body == nullptr) return false;
    const auto& found =
        body->Scene()->AreaCast(Nodus::Conversion::ToBounds2f(bounds, body->Position(), body->Orientation()),
                                mObstacleFilter.get(), true);
    if (found.empty()) return false;
    // Only a single body can be a ledge, and only for a walker that stands; several bodies, or a
    // touch in the air, count as a wall.
    if (found.size() > 1 || mInJumpingState || !mBottomContact) return true;

    const PxBody& step = *found.front();
    const float verticalSpeed = Nodus::Conversion::ToVector2f(step.GlobalSpeed, inverseOrientation).Y;
    const float rise = verticalSpeed * BehaviorStepTime;
    const float top =
        Nodus::Conversion::ToBounds2f(step.GlobalBounds, body->Position().Inverse(), inverseOrientation).MaxY;
    // Measured from the feet to where the ledge's top will be after this step. With the feet at
    // -0.5 and a still top at -0.25 it is 0.25; if that passes the limits, the lift is (0.25 +
    // 1/64) * 64 = 17 units per second.
    const float height = rise + top - body->LocalBounds().MinY;
    if (Nodus::Math::Abs(verticalSpeed - localSpeed.Y) >= Physic::StepSpeedThreshold) return true;
    if (height > Physic::MaxStepHeight) return true;
    // Lift the walker 1/64 above the ledge within one physics step; the physics caps the speed, so a higher
    // ledge takes several steps, each measuring it anew.
    obstacleSpeed = (height + BehaviorStepTime) / BehaviorStepTime;
    return false;
}

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
