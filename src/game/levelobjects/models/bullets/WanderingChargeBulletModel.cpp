/*
 * Crawls a charge along surfaces by steering a physics body: Calculate takes the pose from the
 * body, tries to discharge, then turns at walls and edges and gives the body its speed. What it
 * remembers between steps is whether it had support and which single body gave it. The scene's
 * destroy event uses that anchor to tell a support that vanished from an edge that was reached.
 * Initialization must run before OnManagedEnable, which passes the speed and lifetime to the
 * machine.
 */
#include "game/levelobjects/models/bullets/WanderingChargeBulletModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"
#include "game/utils/BoundsRect.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Bullets {

namespace {

using Nodus::Bounds2f;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxLayer;

// What a charge crawls on.
constexpr PxLayer WanderingSupports = PxLayer::Walls | PxLayer::Elevators | PxLayer::Npc;

} // namespace

WanderingChargeBulletModel::WanderingChargeBulletModel() = default;

WanderingChargeBulletModel::~WanderingChargeBulletModel() = default;

void WanderingChargeBulletModel::Initialization(Common::InitializationData& data) {
    Primary::Initialization(data);
    CopyOffered(data, &IInitShotDamage::GetShotDamage, mShotDamage);
    CopyOffered(data, &IInitMoveSpeed::GetMoveSpeed, mMoveSpeed);
    CopyOffered(data, &IInitLifetime::GetLifetime, mLifetime);
}

void WanderingChargeBulletModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    if (PhysicalSize == nullptr) throw Nodus::NullReferenceException();
    const Bounds2f size = *PhysicalSize;
    Nodus::Physics::PxScene& scene = Static::SceneOf(*this);
    mBody = scene.CreateBody(size, Position(), Orientation(), PxLayer::Effects, this);
    // Both probes are kept in the charge's own frame and are turned by Probe at each use. With a
    // box from -0.25 to 0.25 each way, the lower probe spans -0.375 to -0.25 in Y and the one
    // ahead 0.25 to 0.265625 in X.
    mBottomBox = Bounds2f(size.MinX, size.MinY - BottomDepth, size.MaxX, size.MinY);
    mRightBox = Bounds2f(size.MaxX, size.MinY, size.MaxX + AheadDepth, size.MaxY);
    mMachine = Mobs::CreateObjectMachine(*this, StateMachine);
    MoveSpeed = &mMachine->GetFloat("MoveSpeed", mMoveSpeed);
    Lifetime = &mMachine->GetFloat("Lifetime", mLifetime);
    Collision = &mMachine->GetBool("Collision");
    // The callback captures this, so the subscription must be dropped before the charge goes;
    // OnManagedDisable does that.
    mBodyDestroyed = scene.OnDestroy.Subscribe([this](PxBody* body) { OnBodyDestroyed(body); });
}

void WanderingChargeBulletModel::OnManagedDisable() {
    mAnchor = nullptr;
    // Dropped before the charge's own body is destroyed, so that this destruction does not call
    // back into a charge being taken down.
    mBodyDestroyed.Reset();
    // The level or its scene may be gone already, and then there is nothing to destroy the body
    // in.
    if (World() != nullptr && World()->PxScene() != nullptr) World()->PxScene()->DestroyBody(mBody);
    mBody = nullptr;
    Primary::OnManagedDisable();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    MoveSpeed = Lifetime = nullptr;
    Collision = nullptr;
}

void WanderingChargeBulletModel::OnBodyDestroyed(PxBody* body) {
    // The anchor is only compared, not read. It is cleared below because the pointer is useless
    // once the body is gone.
    if (body == nullptr || body != mAnchor) return;
    mAnchor = nullptr;
    mKeepDirection = true;
}

void WanderingChargeBulletModel::Turn(bool counterClockwise) {
    const Nodus::Orientation2 orientation = Orientation();
    // A mirrored charge goes the other way round.
    const bool next = counterClockwise == (orientation.Flip == Nodus::Flip2::No);
    // Counterclockwise is Next90 for an unmirrored charge and Prev90 for a mirrored one. The body
    // is turned too, so that it and the pose agree.
    const Nodus::Orientation2 turned = next ? orientation.Next90() : orientation.Prev90();
    SetOrientation(turned);
    if (mBody != nullptr) mBody->SetOrientation(turned);
}

PxBody* WanderingChargeBulletModel::Probe(const Bounds2f& local, bool& found) {
    const Bounds2f box = Nodus::Conversion::ToBounds2f(local, mBody->Position(), Orientation());
    const auto& bodies =
        Static::SceneOf(*this).AreaCast(box, Nodus::Physics::PxFilter::LayersFilter().Set(WanderingSupports));
    found = !bodies.empty();
    // With two or more bodies found is true but the result is null: there is support, yet no
    // single body to call the anchor, and Calculate keeps the earlier one.
    return bodies.size() == 1 ? bodies.front() : nullptr;
}

// Hits one taker at most, the first in the list, and raises "Collision" for the machine. True
// tells Calculate to stop there.
bool WanderingChargeBulletModel::Discharge() {
    const Nodus::Vector2f position = Position();
    const Bounds2f local = LocalBounds();
    const Bounds2f box(local.MinX + position.X, local.MinY + position.Y, local.MaxX + position.X,
                       local.MaxY + position.Y);
    const auto takers = World()->Scratch<Common::IElectricalDamageTaker>(4);
    Static::SceneOf(*this).AreaCast<Common::IElectricalDamageTaker>(
        box, Nodus::Physics::PxFilter::LayersFilter().Set(PxLayer::Trigger | PxLayer::Body), *takers);
    if (takers->empty()) return false;
    takers->front()->TakeDamage(Common::DamageSourceInfo(
        Common::DamageType::Electrical, Core::CMDefines::MobsSettings::GetDamageValue(mShotDamage), this));
    if (Collision != nullptr) Collision->Set(true);
    return true;
}

void WanderingChargeBulletModel::Calculate() {
    if (mBody == nullptr) return;
    // Physics moves the body, and the model follows it. This comes first because Discharge places
    // its box by the model's position.
    SetPosition(mBody->Position());
    // Returning here skips the speed below, so a charge that has found a taker gets no further
    // push in this step.
    if (Discharge()) return;
    const Nodus::Direction2 ahead = Nodus::Conversion::ToDirection(Nodus::Direction2::Right, Orientation());
    bool found = false;
    // In an inside corner the charge touches floor and wall together; testing ahead first makes it
    // climb the wall instead of pressing on along the floor.
    if (mBody->GetGlobalHit(ahead)) {
        Turn(true);
        if (PxBody* only = Probe(mRightBox, found)) mAnchor = only;
        mPrevContact = true;
        mKeepDirection = false;
    } else {
        PxBody* only = Probe(mBottomBox, found);
        if (found) {
            if (only != nullptr) mAnchor = only;
            mPrevContact = true;
            mKeepDirection = false;
        } else if (mPrevContact) {
            // The support has just ended: round the edge, unless the support itself went.
            if (!mKeepDirection) Turn(false);
            // Cleared so that one lost support gives one turn; without it the charge would turn
            // again at each step in the air.
            mPrevContact = false;
            mKeepDirection = false;
        }
    }
    if (MoveSpeed != nullptr)
        mBody->AddGlobalSpeed(Nodus::Conversion::ToVector2f(Nodus::Vector2f(MoveSpeed->Get(), 0.0f), Orientation()));
}

void WanderingChargeBulletModel::DeathOnEnter() {
    Mobs::Die(*this);
}

void WanderingChargeBulletModel::Declare(ClassTable& table) {
    table.Class<WanderingChargeBulletModel, Common::PositionedModel>("WanderingChargeBulletModel")
        .Field("StateMachine", &WanderingChargeBulletModel::StateMachine)
        .Field("PhysicalSize", &WanderingChargeBulletModel::PhysicalSize)
        .Method("Calculate", &WanderingChargeBulletModel::Calculate)
        .Method("DeathOnEnter", &WanderingChargeBulletModel::DeathOnEnter);
}

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
