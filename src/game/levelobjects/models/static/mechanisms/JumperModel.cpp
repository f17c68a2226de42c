/*
 * Runs a jumper made of a fixed base and a body that stretches out of it. Enabling creates both
 * bodies and a state machine, and keeps pointers to the machine's named values, through which the
 * methods exchange data with it: lengths and speeds are read, while hits, presses, the start
 * signal and the computed launch speeds are written. Along the way mBehaviourType switches between
 * elevator and catapult, and events and ports report the phases of the movement. Disabling
 * destroys the bodies and the machine and clears the pointers.
 */
#include "game/levelobjects/models/static/mechanisms/JumperModel.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/static/mechanisms/WatchedLabels.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/base/Math.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

using Nodus::Physics::PxBody;
using Nodus::Physics::PxContact;
using Nodus::Physics::PxLayer;

namespace {

// The lowest 0.5 of the local box becomes the fixed base; the rest is the moving body.
constexpr float BaseHeight = 0.5f;
// Half of the trigger's width. The trigger is centred on local X 0, not on the box, and spans
// -0.125 to 0.125.
constexpr float ActivationHalfWidth = 0.125f;
constexpr float ActivationHeight = 0.125f;

} // namespace

JumperModel::JumperModel() = default;

// Defined here, where ISmMachine is a complete type, so that the machine can be destroyed
// properly.
JumperModel::~JumperModel() = default;

void JumperModel::SetPowerType(JumperPowerType type) {
    mPowerType = type;
    RebuildDependencies();
}

float JumperModel::Length() const {
    // Length can be asked for while the jumper is disabled, and is then 0.
    return CurrentLength != nullptr ? CurrentLength->Get() : 0.0f;
}

void JumperModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    const Nodus::Bounds2f box = LocalBounds();
    mJumperBox = Nodus::Bounds2f(box.MinX, box.MinY + BaseHeight, box.MaxX, box.MaxY);
    mActivationTriggerBox =
        Nodus::Bounds2f(-ActivationHalfWidth, box.MaxY, ActivationHalfWidth, box.MaxY + ActivationHeight);
    Nodus::Physics::PxScene& scene = SceneOf(*this);
    // The two parts sit on different layers: the moving one on Elevators, the fixed one on Walls.
    // They meet at box.MinY + BaseHeight.
    mJumper = scene.CreateBody(mJumperBox, Position(), Orientation(), PxLayer::Elevators, this);
    mBottom = scene.CreateBody(Nodus::Bounds2f(box.MinX, box.MinY, box.MaxX, box.MinY + BaseHeight), Position(),
                               Orientation(), PxLayer::Walls, this);
    mMachine = Mobs::CreateObjectMachine(*this, StateMachine);
    CurrentLength = &mMachine->GetFloat("CurrentLength");
    MaxLength = &mMachine->GetFloat("MaxLength");
    Speed = &mMachine->GetFloat("Speed");
    ForwardSpeed = &mMachine->GetFloat("ForwardSpeed");
    ForwardLastStepSpeed = &mMachine->GetFloat("ForwardLastStepSpeed");
    ForwardStepsCount = &mMachine->GetInt("ForwardStepsCount");
    Hit = &mMachine->GetBool("Hit");
    PercentageLength = &mMachine->GetFloat("PercentageLength");
    Start = &mMachine->GetBool("Start");
    PressingCount = &mMachine->GetInt("PressingCount");
    mBehaviourType = Strategies::BehaviourType::Elevator;
}

void JumperModel::OnManagedDisable() {
    DestroyActivationTrigger();
    if (World() != nullptr && World()->PxScene() != nullptr) {
        World()->PxScene()->DestroyBody(mJumper);
        World()->PxScene()->DestroyBody(mBottom);
    }
    mJumper = nullptr;
    mBottom = nullptr;
    Primary::OnManagedDisable();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    // The value pointers refer to the machine just released. Port signals that arrive from now on
    // find Start null and are ignored.
    Hit = nullptr;
    CurrentLength = MaxLength = Speed = PercentageLength = ForwardSpeed = ForwardLastStepSpeed = nullptr;
    ForwardStepsCount = PressingCount = nullptr;
    Start = nullptr;
}

void JumperModel::OnHighStartPort() {
    if (Start != nullptr) Start->Set(true);
}

void JumperModel::OnLowStartPort() {
    if (Start != nullptr) Start->Set(false);
}

void JumperModel::OnActivationContact(PxBody* other, PxContact contact) {
    if (contact == PxContact::Enter || PressingCount == nullptr) return;
    if (!WatchedLabels::Counts(mExternalLabels, other->Object)) return;
    // Begin adds one and the remaining contact kind takes one away, so two watched objects on the
    // trigger give 2 and the count returns to 1 when one leaves. Enter was filtered out above
    // because it would upset this balance.
    PressingCount->Set(PressingCount->Get() + (contact == PxContact::Begin ? 1 : -1));
}

void JumperModel::DestroyActivationTrigger() {
    if (mActivationTrigger != nullptr && World() != nullptr && World()->PxScene() != nullptr)
        World()->PxScene()->DestroyBody(mActivationTrigger);
    // Cleared even without a scene, so SleepOnEnter can create a new trigger later.
    mActivationTrigger = nullptr;
}

void JumperModel::SleepOnEnter() {
    // Re-entering the state keeps the existing trigger; a second one would count the same object
    // twice.
    if (mActivationTrigger != nullptr) return;
    mActivationTrigger = SceneOf(*this).CreateTrigger(
        mActivationTriggerBox, Position(), Orientation(),
        [this](PxBody*, PxBody* other, PxContact contact) { OnActivationContact(other, contact); }, nullptr);
}

void JumperModel::CalculateForwardSpeedOnEnter() {
    // The table is indexed by the enumerator's value, so it needs an entry for each power type in
    // the same order.
    const float height = PowerAssociations[static_cast<std::size_t>(mPowerType)];
    const float gravity = Core::CMDefines::MobsSettings::Physic::Gravity().Length();
    const float length = MaxLength->Get();
    // This is the speed that carries a body up to the given height against gravity: height 2 and
    // gravity 25 give the square root of 100, which is 10.
    const float speed = Nodus::Math::Sqrt(2.0f * height * gravity);
    const float perStep = speed * Nodus::Step::DeltaTime;
    // Rounded up so that the whole length is covered. Speed 10 with a step of 0.02 moves 0.2 per
    // step, and a length of 0.9 needs 4.5, so 5 steps. The height and gravity must be above 0,
    // because perStep is the divisor.
    const std::int32_t steps = Nodus::Math::TruncateToInt(Nodus::Math::Ceiling(length / perStep));
    ForwardStepsCount->Set(steps);
    // The last step covers only what is left, so the jumper ends exactly at its length. In the
    // example five full steps would reach 1.0, which is 0.1 too far, so the last one covers 0.1 at
    // speed 5.
    ForwardLastStepSpeed->Set((perStep - (perStep * static_cast<float>(steps) - length)) / Nodus::Step::DeltaTime);
    ForwardSpeed->Set(speed);
}

void JumperModel::ForwardOnEnter() {
    mBehaviourType = Strategies::BehaviourType::CatapultAsElevator;
    // The trigger is removed for the launch, and SleepOnEnter creates it again.
    DestroyActivationTrigger();
    OnStartMoveUp.Raise();
}

void JumperModel::ResizingOnUpdate() {
    if (mJumper == nullptr) return;
    const float length = CurrentLength->Get();
    const float height = LocalBounds().Height();
    // The top edge stays and the bottom edge drops by the current length, so the body grows
    // downwards in its own space. For a local box from 0 to 1 in Y and a length of 2, the bottom
    // is 1 + 0.5 - (2 + 1) = -1.5, which is 2 below its resting 0.5.
    mJumper->SetLocalBounds(
        Nodus::Bounds2f(mJumperBox.MinX, mJumperBox.MaxY + BaseHeight - (length + height), mJumperBox.MaxX,
                        mJumperBox.MaxY));
    mJumper->AddLocalSpeed(Nodus::Vector2f(0.0f, Speed->Get()));
    if (mBottom != nullptr) mBottom->Update();
}

void JumperModel::CollisionOnUpdate() {
    // Overwritten on each call, so Hit turns false again when nothing touches the top.
    if (mJumper != nullptr) Hit->Set(mJumper->GetLocalHit(Nodus::Direction2::Top));
}

void JumperModel::ForwardResizingOnUpdate() {
    OnMoveUp.Raise(PercentageLength->Get());
}

void JumperModel::OnLastForwardStep() {
    mBehaviourType = Strategies::BehaviourType::Catapult;
    // Restarts the count that ForwardDelayOnUpdate uses to end the catapult behaviour.
    mStepAfterStayInUpState = 0;
}

void JumperModel::ForwardDelayOnEnter() {
    OnStartStayInUp.Raise();
}

void JumperModel::ForwardDelayOnUpdate() {
    // The first update after the last forward step still sees 0 and keeps Catapult; the second
    // sees 1 and switches to Elevator. The counter then stops at 2, so later updates change
    // nothing.
    if (mStepAfterStayInUpState == 1) mBehaviourType = Strategies::BehaviourType::Elevator;
    if (mStepAfterStayInUpState <= 1) ++mStepAfterStayInUpState;
}

void JumperModel::BackwardOnEnter() {
    OnStartMoveDown.Raise();
    // Set again here, so the way down is an elevator even if the delay ended before its second
    // update.
    mBehaviourType = Strategies::BehaviourType::Elevator;
}

void JumperModel::BackwardResizingOnUpdate() {
    OnMoveDown.Raise(PercentageLength->Get());
}

void JumperModel::StartOfContactOnEnter() {
    // The port is optional, and without one the contact is simply not reported.
    if (StartOfContactPort != nullptr) StartOfContactPort->Execute();
}

void JumperModel::EndOfContactOnEnter() {
    if (EndOfContactPort != nullptr) EndOfContactPort->Execute();
}

void JumperModel::Declare(ClassTable& table) {
    table.Class<JumperModel, Common::PositionedModel>("JumperModel")
        .Field("StateMachine", &JumperModel::StateMachine)
        .Field("StartPort", &JumperModel::StartPort)
        .Field("StartOfContactPort", &JumperModel::StartOfContactPort)
        .Field("EndOfContactPort", &JumperModel::EndOfContactPort)
        .Field("mLabel", &JumperModel::mLabel)
        .Field("mExternalLabels", &JumperModel::mExternalLabels)
        .Field("mPowerType", &JumperModel::mPowerType)
        .Port("OnHighStartPort", &JumperModel::OnHighStartPort)
        .Port("OnLowStartPort", &JumperModel::OnLowStartPort)
        .Method("SleepOnEnter", &JumperModel::SleepOnEnter)
        .Method("CalculateForwardSpeedOnEnter", &JumperModel::CalculateForwardSpeedOnEnter)
        .Method("ForwardOnEnter", &JumperModel::ForwardOnEnter)
        .Method("ResizingOnUpdate", &JumperModel::ResizingOnUpdate)
        .Method("CollisionOnUpdate", &JumperModel::CollisionOnUpdate)
        .Method("ForwardResizingOnUpdate", &JumperModel::ForwardResizingOnUpdate)
        .Method("OnLastForwardStep", &JumperModel::OnLastForwardStep)
        .Method("ForwardDelayOnEnter", &JumperModel::ForwardDelayOnEnter)
        .Method("ForwardDelayOnUpdate", &JumperModel::ForwardDelayOnUpdate)
        .Method("BackwardOnEnter", &JumperModel::BackwardOnEnter)
        .Method("BackwardResizingOnUpdate", &JumperModel::BackwardResizingOnUpdate)
        .Method("StartOfContactOnEnter", &JumperModel::StartOfContactOnEnter)
        .Method("EndOfContactOnEnter", &JumperModel::EndOfContactOnEnter);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
