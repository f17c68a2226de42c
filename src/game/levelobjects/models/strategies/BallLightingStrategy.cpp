/*
 * Each fixed step probes for a wall ahead, then for a surface below, turns the orientation if
 * needed, and hands the body one combined speed. The contact flags carry over between steps and
 * tell a surface that has just ended from open air or a destroyed support. OnManagedEnable must
 * run first, since it binds the body, the probe boxes and the machine cells that the step uses.
 */
#include "game/levelobjects/models/strategies/BallLightingStrategy.h"

#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/mobs/BallLightingModel.h"
#include "nodus/base/ConversionGeometry.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Strategies {

using Nodus::Direction2;
using Nodus::Orientation2;
using Nodus::Vector2f;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxLayer;

namespace {

constexpr float AheadDepth = 1.0f / 64.0f;
constexpr float BelowDepth = 0.125f;

Nodus::Bounds2f Shifted(const Nodus::Bounds2f& box, const Vector2f& offset) {
    return Nodus::Conversion::ToBounds2f(box, offset);
}

} // namespace

BallLightingStrategy::BallLightingStrategy(Mobs::BallLightingModel& model) : mModel(model) {}

BallLightingStrategy::~BallLightingStrategy() = default;

void BallLightingStrategy::OnManagedEnable() {
    Core::Gameplay::LevelWorld* world = mModel.World();
    if (world == nullptr || world->PxScene() == nullptr || world->SmScene() == nullptr)
        throw Nodus::NullReferenceException();
    mBody = mModel.Body();
    if (mBody == nullptr) throw Nodus::NullReferenceException();
    mScene = world->PxScene();
    // This raises OnOrientationChanged before the machine cells are bound below, so on the first
    // enable a handler must not call GetMoveSpeed or the setters of those cells.
    SetOrientation(mBody->Orientation());

    const Nodus::Bounds2f turned = Nodus::Conversion::ToBounds2f(mModel.LocalBounds(), mOrientation);
    // The probes are stored around the box's centre so that Place can turn them about it. For an
    // unturned box X -0.5..0.5 by Y 0..1 the offset is (0, 0.5), and the bottom probe X -0.5..0.5
    // by Y -0.125..0 is stored as Y -0.625..-0.5.
    mPivotOffset = turned.Center();
    const Vector2f back = -mPivotOffset;
    mRightBox =
        Shifted(Nodus::Bounds2f(turned.MaxX, turned.MinY, turned.MaxX + AheadDepth, turned.MaxY), back);
    mBottomBox =
        Shifted(Nodus::Bounds2f(turned.MinX, turned.MinY - BelowDepth, turned.MaxX, turned.MinY), back);

    // An enable without a disable in between would otherwise drop the old machine undisposed.
    if (mMachine) mMachine->Dispose();
    mMachine = world->SmScene()->GetMachine(*this, mModel);
    MoveSpeed = &mMachine->GetFloat("MoveSpeed");
    Fly = &mMachine->GetBool("Fly");
    Move = &mMachine->GetBool("Move");

    mBodyDestroy = mScene->OnDestroy.Subscribe([this](PxBody* body) { Destroy(body); });
    // Starting without contact means that a ball enabled in the air flies straight instead of
    // turning at once.
    mPrevContact = false;
}

// The body and scene pointers stay set; the missing machine is what stops ManagedFixedUpdate
// afterwards.
void BallLightingStrategy::OnManagedDisable() {
    mAnchor = nullptr;
    mBodyDestroy.Reset();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    MoveSpeed = nullptr;
    Fly = Move = nullptr;
}

void BallLightingStrategy::Destroy(PxBody* body) {
    // Only the loss of the anchor sets the flag; other destroyed bodies leave the next turn alone.
    if (body != nullptr && body == mAnchor) {
        mAnchor = nullptr;
        mKeepDirection = true;
    }
}

void BallLightingStrategy::SetOrientation(const Orientation2& orientation) {
    mOrientation = orientation;
    OnOrientationChanged.Raise();
}

Vector2f BallLightingStrategy::Position() const {
    return mBody != nullptr ? mBody->Position() : mModel.Position();
}

// Needs a bound machine, unlike GetFly and GetMove, which answer false without one.
float BallLightingStrategy::GetMoveSpeed() const {
    return MoveSpeed->Get();
}

void BallLightingStrategy::SetMoveSpeed(float value) {
    MoveSpeed->Set(value);
}

bool BallLightingStrategy::GetFly() const {
    return Fly != nullptr && Fly->Get();
}

void BallLightingStrategy::SetFly(bool value) {
    Fly->Set(value);
}

bool BallLightingStrategy::GetMove() const {
    return Move != nullptr && Move->Get();
}

void BallLightingStrategy::SetMove(bool value) {
    Move->Set(value);
}

Nodus::Bounds2f BallLightingStrategy::Place(const Nodus::Bounds2f& probe) const {
    return Nodus::Conversion::ToBounds2f(probe, mBody->Position() + mPivotOffset, mOrientation);
}

void BallLightingStrategy::ManagedFixedUpdate() {
    // The owner's body may have gone since the enable (its dying state destroys it).
    if (mBody == nullptr || mBody != mModel.Body() || !mMachine) return;
    Nodus::Physics::PxFilter* filter = nullptr;
    Vector2f speed;
    bool fly = false;
    const bool mirrored = mOrientation.Flip == Nodus::Flip2::Yes;

    if (mBody->GetGlobalHit(Nodus::Conversion::ToDirection(Direction2::Right, mOrientation))) {
        SetOrientation(mirrored ? mOrientation.Prev90() : mOrientation.Next90());
        filter = Nodus::Physics::PxFilter::LayersFilter().Set(PxLayer::Elevators | PxLayer::Walls);
        const auto& found = mScene->AreaCast(Place(mRightBox), filter, true);
        speed = Nodus::Physics::PxScene::CalculateSpeed(found);
        if (found.size() == 1) mAnchor = found.front();
        mKeepDirection = false;
        mPrevContact = true;
    } else {
        filter = Nodus::Physics::PxFilter::LayersFilter().Set(PxLayer::Elevators | PxLayer::Walls);
        const auto& found = mScene->AreaCast(Place(mBottomBox), filter, true);
        if (!found.empty()) {
            // With two or more bodies in the strip the earlier anchor stays.
            if (found.size() == 1) mAnchor = found.front();
            mPrevContact = true;
            mKeepDirection = false;
            speed = Nodus::Physics::PxScene::CalculateSpeed(found);
        } else {
            // The turn happens only on the first step without contact, because mPrevContact is
            // cleared right after. If the next step still finds nothing, the ball flies on in its
            // new direction. A destroyed anchor suppresses the turn once, and then the flag is
            // spent.
            if (mPrevContact && !mKeepDirection)
                SetOrientation(mirrored ? mOrientation.Next90() : mOrientation.Prev90());
            mPrevContact = false;
            mKeepDirection = false;
            fly = true;
        }
    }

    Fly->Set(fly);
    // The crawl uses the orientation as already turned in this step. An unturned ball with
    // MoveSpeed 2 on a surface moving at (1, 0) asks for (3, 0); with Move off it only rides at
    // (1, 0).
    if (Move->Get())
        speed = speed + Nodus::Conversion::ToVector2f(Vector2f(MoveSpeed->Get(), 0.0f), mOrientation);
    mBody->AddGlobalSpeed(speed);
    mModel.UpdatePosition();
}

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
