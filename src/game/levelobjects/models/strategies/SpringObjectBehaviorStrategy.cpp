/*
 * Makes a body bounce: each touch of the floor starts a hop at MoveSpeed, a touch of the ceiling
 * turns the speed round, and gravity acts in between. The speed is kept in the frame of the stored
 * orientation and turned into world directions only when it is handed to the body. Enabling must
 * come first, as it fetches the body, the orientation and the machine.
 */
#include "game/levelobjects/models/strategies/SpringObjectBehaviorStrategy.h"

#include "game/core/CMDefines.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Strategies {

using Nodus::Direction2;
using Nodus::Vector2f;

SpringObjectBehaviorStrategy::SpringObjectBehaviorStrategy(Common::PhysicalModel& model) : Model(model) {}

SpringObjectBehaviorStrategy::~SpringObjectBehaviorStrategy() = default;

void SpringObjectBehaviorStrategy::OnManagedEnable() {
    mBody = Model.Body();
    if (mBody == nullptr) throw Nodus::NullReferenceException();
    // The orientation is copied here, and the step uses the stored one, not the body's current
    // one.
    SetOrientation(mBody->Orientation());
    Core::Gameplay::LevelWorld* world = Model.World();
    if (world == nullptr || world->SmScene() == nullptr) throw Nodus::NullReferenceException();
    if (mMachine) mMachine->Dispose();
    mMachine = world->SmScene()->GetMachine(*this, Model);
    MoveSpeed = &mMachine->GetFloat("MoveSpeed");
}

void SpringObjectBehaviorStrategy::OnManagedDisable() {
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    MoveSpeed = nullptr;
    mBody = nullptr;
}

void SpringObjectBehaviorStrategy::ProcessDragAndGravity(Vector2f& localSpeed, const Vector2f& localGravity) {
    localSpeed = localSpeed + localGravity * Nodus::Step::DeltaTime;
    // Only the fall is capped; upward and sideways speeds have no limit here.
    if (localSpeed.Y < -MaxFallSpeed) localSpeed.Y = -MaxFallSpeed;
}

void SpringObjectBehaviorStrategy::AddGlobalSpeed(const Vector2f& speed) {
    // The speed comes in world directions and joins the lasting speed, so it stays until the next
    // floor contact replaces it.
    mLocalSpeed = mLocalSpeed + Nodus::Conversion::ToVector2f(speed, Orientation().Inverse());
}

Vector2f SpringObjectBehaviorStrategy::Position() const {
    // Without a bound body, before the enable or after the disable, the model's own position
    // serves.
    return mBody != nullptr ? mBody->Position() : Model.Position();
}

void SpringObjectBehaviorStrategy::ManagedFixedUpdate() {
    // The owner's body may have gone since the enable (its dying state destroys it).
    if (mBody == nullptr || mBody != Model.Body() || MoveSpeed == nullptr) return;
    const Nodus::Orientation2 orientation = Orientation();
    const Vector2f localGravity = Nodus::Conversion::ToVector2f(
        Core::CMDefines::MobsSettings::Physic::Gravity(), orientation.Inverse());
    const bool top = mBody->GetLocalHit(Direction2::Top);
    const bool bottom = mBody->GetLocalHit(Direction2::Bottom);
    // The floor replaces the whole speed, sideways part included, while the ceiling alone reverses
    // both axes. With a MoveSpeed of 6 the floor gives (0, 6), floor and ceiling together give (0,
    // -6), and the ceiling alone turns (1, 4) into (-1, -4).
    if (bottom) {
        mLocalSpeed = Vector2f(0.0f, MoveSpeed->Get());
        if (top) mLocalSpeed = -mLocalSpeed;
    } else if (top) {
        mLocalSpeed = -mLocalSpeed;
    }
    ProcessDragAndGravity(mLocalSpeed, localGravity);
    mBody->AddGlobalSpeed(Nodus::Conversion::ToVector2f(mLocalSpeed, orientation));
    Model.UpdatePosition();
}

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
