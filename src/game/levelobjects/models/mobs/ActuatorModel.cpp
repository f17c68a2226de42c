/*
 * Models a rod that slides out of a fixed base, using two physics bodies and a state machine. The
 * input ports only write Bool cells of that machine; the OnUpdate methods move the rod and record
 * contact, and the OnEnter methods send the output signals. Bodies, machine and cell pointers
 * exist from OnManagedEnable to OnManagedDisable, so code that can run outside that span checks
 * for null or falls back to the configured fields.
 */
#include "game/levelobjects/models/mobs/ActuatorModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Math.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

using Nodus::Bounds2f;
using Nodus::Physics::PxLayer;

ActuatorModel::ActuatorModel() = default;

// Defaulted here, where the ISmMachine header is included, since deleting the machine through its
// owning pointer needs the complete type.
ActuatorModel::~ActuatorModel() = default;

// The machine's cell takes precedence while there is one, so a speed changed inside the machine
// takes effect; otherwise the configured speed is returned.
float ActuatorModel::MoveSpeed() const {
    return mMachineMoveSpeed != nullptr ? mMachineMoveSpeed->Get() : mMoveSpeed;
}

float ActuatorModel::Direction() const {
    return mDirection != nullptr ? mDirection->Get() : 0.0f;
}

bool ActuatorModel::Forward() const {
    return mForward != nullptr && mForward->Get();
}

bool ActuatorModel::Backward() const {
    return mBackward != nullptr && mBackward->Get();
}

// Before enabling and after disabling, this reports the configured length in place of a measured
// one.
float ActuatorModel::CurrentLength() const {
    return mCurrentLength != nullptr ? mCurrentLength->Get() : mLength;
}

// Only the upper end is limited. This writes the field alone, while MoveSpeed() reads the
// machine's cell when there is one.
void ActuatorModel::SetMoveSpeed(float speed) {
    mMoveSpeed = Nodus::Math::Min(speed, MaxMoveSpeed);
}

void ActuatorModel::SetLength(float length) {
    // The length is stored first, so RebuildDependencies runs with the new value.
    mLength = length <= 0.0f ? 0.0f : length;
    RebuildDependencies();
}

void ActuatorModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    const Bounds2f box = LocalBounds();
    // The rod starts fully extended and reaches mBaseSize below the top of the local box. For a
    // box from y -1 to 1 with mBaseSize 0.5, mStockSize 1.5 and mLength 3, the rod spans 0.5 to 4
    // and the base -1 to 0.5.
    mStockBox = Bounds2f(box.MinX, box.MaxY - mBaseSize, box.MaxX, box.MaxY + mLength);
    Nodus::Physics::PxScene& scene = Static::SceneOf(*this);
    mStock = scene.CreateBody(mStockBox, Position(), Orientation(), PxLayer::Elevators, this);
    mBase = scene.CreateBody(Bounds2f(box.MinX, box.MinY, box.MaxX, box.MinY + mStockSize), Position(),
                             Orientation(), PxLayer::Walls, this);
    mMachine = CreateObjectMachine(*this, StateMachine);
    // The cells are looked up by name once and then kept by address, so these pointers must be
    // cleared together with the machine. The configured length and speed are passed along for the
    // Float cells that need a starting value.
    mCurrentLength = &mMachine->GetFloat("CurrentLength", mLength);
    mMachineMoveSpeed = &mMachine->GetFloat("MoveSpeed", mMoveSpeed);
    Hit = &mMachine->GetBool("Hit");
    Start = &mMachine->GetBool("Start");
    Stop = &mMachine->GetBool("Stop");
    mForward = &mMachine->GetBool("Forward");
    mBackward = &mMachine->GetBool("Backward");
    mDirection = &mMachine->GetFloat("Direction");
    LengthWithoutAdjustment = &mMachine->GetFloat("LengthWithoutAdjustment", mLength);
}

void ActuatorModel::Binding() {
    Primary::Binding();
    // Gives listeners a first notification before any movement has taken place.
    OnResizing.Raise();
}

void ActuatorModel::OnManagedDisable() {
    // The world or its scene may already be gone at this point; then the body pointers are merely
    // dropped.
    if (Core::Gameplay::LevelWorld* world = World(); world != nullptr && world->PxScene() != nullptr) {
        world->PxScene()->DestroyBody(mStock);
        world->PxScene()->DestroyBody(mBase);
    }
    mStock = nullptr;
    mBase = nullptr;
    Primary::OnManagedDisable();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    // With the cells cleared, a port signal that still arrives does nothing and the accessors fall
    // back to their defaults.
    Hit = Start = Stop = mForward = mBackward = nullptr;
    mCurrentLength = LengthWithoutAdjustment = mMachineMoveSpeed = mDirection = nullptr;
}

// High and Low mirror the signal's level into the cell, so the machine sees Start as held until
// the Low arrives.
void ActuatorModel::OnHighStartPort() {
    if (Start != nullptr) Start->Set(true);
}

void ActuatorModel::OnLowStartPort() {
    if (Start != nullptr) Start->Set(false);
}

void ActuatorModel::OnHighStopPort() {
    if (Stop != nullptr) Stop->Set(true);
}

void ActuatorModel::OnLowStopPort() {
    if (Stop != nullptr) Stop->Set(false);
}

void ActuatorModel::OnHighForwardPort() {
    if (mForward != nullptr) mForward->Set(true);
    // Drops a contact recorded earlier, so it does not count against the new forward move;
    // CollisionOnUpdate records any contact afresh.
    if (Hit != nullptr) Hit->Set(false);
}

void ActuatorModel::OnLowForwardPort() {
    if (mForward != nullptr) mForward->Set(false);
}

void ActuatorModel::OnHighBackwardPort() {
    if (mBackward != nullptr) mBackward->Set(true);
}

void ActuatorModel::OnLowBackwardPort() {
    if (mBackward != nullptr) mBackward->Set(false);
}

// Measures the rod, refits its box and then gives it the speed, positive to extend and negative to
// retract. The measured length is thus the one before this call's speed acts.
// LengthWithoutAdjustment needs no check of its own, being set and cleared along with
// mCurrentLength.
void ActuatorModel::Resize(float speed) {
    if (mStock == nullptr || mBase == nullptr || mCurrentLength == nullptr) return;
    // Measured in the actuator's own frame, where the rod rises along +y whatever its orientation.
    const Nodus::InverseOrientation2 inverse = Orientation().Inverse();
    const Bounds2f base = Nodus::Conversion::ToBounds2f(mBase->GlobalBounds, inverse);
    const Bounds2f rod = Nodus::Conversion::ToBounds2f(mStock->GlobalBounds, inverse);
    // With the rod's top at 4, the base's top at 0.5 and mBaseSize 0.5, the length is 3; a rod
    // pushed below the base reads as 0.
    mCurrentLength->Set(Nodus::Math::Max(0.0f, rod.MaxY - base.MaxY - mBaseSize));
    // Only the lower edge varies: for a top at 4 and mBaseSize 0.5, a LengthWithoutAdjustment of 3
    // puts it at 0.5 and one of 2 at 1.5.
    mStock->SetLocalBounds(Bounds2f(mStockBox.MinX,
                                    mStockBox.MaxY - mBaseSize - LengthWithoutAdjustment->Get(),
                                    mStockBox.MaxX, mStockBox.MaxY));
    mStock->AddLocalSpeed(Nodus::Vector2f(0.0f, speed));
    mBase->Update();
}

void ActuatorModel::CollisionOnUpdate() {
    // Written on every call, so the cell also returns to false once the rod's top no longer
    // touches anything. The side is taken in the rod's own frame, which makes it the leading end
    // in any orientation.
    if (mStock != nullptr && Hit != nullptr) Hit->Set(mStock->GetLocalHit(Nodus::Direction2::Top));
}

void ActuatorModel::IncResizingOnUpdate() {
    Resize(MoveSpeed());
    // Raised after Resize, so listeners read the length just measured.
    OnResizing.Raise();
}

void ActuatorModel::DecResizingOnUpdate() {
    // Retraction has a fixed speed of its own; the configured move speed affects extension only.
    Resize(-RetractionSpeed);
    OnResizing.Raise();
}

void ActuatorModel::HitOnEnter() {
    // An output port may be absent, in which case entering the state sends nothing.
    if (HitPort != nullptr) HitPort->Execute();
}

void ActuatorModel::RetractedOnEnter() {
    if (RetractedPort != nullptr) RetractedPort->Execute();
}

void ActuatorModel::ExtendedOnEnter() {
    if (ExtendedPort != nullptr) ExtendedPort->Execute();
}

// The Method entries give the machine-facing OnUpdate and OnEnter functions their names, as the
// Port entries do for the signal handlers. The names are string literals, so renaming a function
// in C++ does not change them.
void ActuatorModel::Declare(ClassTable& table) {
    table.Class<ActuatorModel, Common::PositionedModel>("ActuatorModel")
        .Field("StateMachine", &ActuatorModel::StateMachine)
        .Field("mMoveSpeed", &ActuatorModel::mMoveSpeed)
        .Field("StartPort", &ActuatorModel::StartPort)
        .Field("StopPort", &ActuatorModel::StopPort)
        .Field("ForwardPort", &ActuatorModel::ForwardPort)
        .Field("BackwardPort", &ActuatorModel::BackwardPort)
        .Field("HitPort", &ActuatorModel::HitPort)
        .Field("RetractedPort", &ActuatorModel::RetractedPort)
        .Field("ExtendedPort", &ActuatorModel::ExtendedPort)
        .Field("mLabel", &ActuatorModel::mLabel)
        .Field("mLength", &ActuatorModel::mLength)
        .Port("OnHighStartPort", &ActuatorModel::OnHighStartPort)
        .Port("OnLowStartPort", &ActuatorModel::OnLowStartPort)
        .Port("OnHighStopPort", &ActuatorModel::OnHighStopPort)
        .Port("OnLowStopPort", &ActuatorModel::OnLowStopPort)
        .Port("OnHighForwardPort", &ActuatorModel::OnHighForwardPort)
        .Port("OnLowForwardPort", &ActuatorModel::OnLowForwardPort)
        .Port("OnHighBackwardPort", &ActuatorModel::OnHighBackwardPort)
        .Port("OnLowBackwardPort", &ActuatorModel::OnLowBackwardPort)
        .Method("CollisionOnUpdate", &ActuatorModel::CollisionOnUpdate)
        .Method("IncResizingOnUpdate", &ActuatorModel::IncResizingOnUpdate)
        .Method("DecResizingOnUpdate", &ActuatorModel::DecResizingOnUpdate)
        .Method("HitOnEnter", &ActuatorModel::HitOnEnter)
        .Method("RetractedOnEnter", &ActuatorModel::RetractedOnEnter)
        .Method("ExtendedOnEnter", &ActuatorModel::ExtendedOnEnter)
        .Mark(MobMark);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
