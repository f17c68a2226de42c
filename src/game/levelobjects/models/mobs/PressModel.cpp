/*
 * Moves a press plate out of its housing and back, and crushes what it lands on. The machine
 * drives it through named callbacks: the resizing ones add speed to the plate's body and stretch
 * its box, and Collision looks for a target, holds and hurts it, and answers through the "FreeWay"
 * cell. Ports, damage and the hero check feed other cells of the same machine. Bodies, machine and
 * cell pointers are made together on enabling and cleared together on disabling, so callbacks test
 * a few of them before working.
 */
#include "game/levelobjects/models/mobs/PressModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/IHealth.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/mobs/EyesModel.h"
#include "game/levelobjects/models/mobs/IGarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/static/IFerma.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/base/ConversionGeometry.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Math.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

using Nodus::Bounds2f;
using Nodus::Direction2;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxFilter;
using Nodus::Physics::PxLayer;

namespace {

// The nearest and the farthest reach of a box along a world direction.
struct PressReach {
    float Near;
    float Far;
    float Centre;
};

// Measures the box on an axis that grows along the direction, so Far is greater than Near
// whichever way the press points. For Left and Bottom the coordinates are negated, which also
// swaps the edges: a box from x = 2 to x = 5 seen along Left has Near -5, Far -2 and Centre -3.5.
PressReach PressReachAlong(const Bounds2f& box, Direction2 direction) {
    switch (direction) {
    case Direction2::Right:
        return {box.MinX, box.MaxX, box.CenterX()};
    case Direction2::Top:
        return {box.MinY, box.MaxY, box.CenterY()};
    case Direction2::Left:
        return {-box.MaxX, -box.MinX, -box.CenterX()};
    case Direction2::Bottom:
        // Bottom shares the return after the switch, so every path returns a value.
        break;
    }
    return {-box.MaxY, -box.MinY, -box.CenterY()};
}

} // namespace

bool PressCompensator::Compare(const PxBody* body) const {
    const Common::Model* held = mModel.get();
    // Identity is what counts: the body must belong to the very model held. With no model held the
    // filter matches nothing.
    return held != nullptr && body != nullptr && body->Object == static_cast<const Nodus::Object*>(held);
}

PressModel::PressModel() = default;

PressModel::~PressModel() = default;

float PressModel::CurrentLength() const {
    return mCurrentLength != nullptr ? mCurrentLength->Get() : 0.0f;
}

Direction2 PressModel::PressureDirection() const {
    return Nodus::Conversion::ToDirection(Direction2::Bottom, Orientation());
}

void PressModel::TakeDamage(const Common::DamageSourceInfo& info) {
    // Hits add up until the machine deals with them: values 1 and 2 leave 3 in a cell that began
    // at 0. A hit while disabled is dropped.
    if (TakeElectricDamage != nullptr) TakeElectricDamage->Set(TakeElectricDamage->Get() + info.Value);
}

void PressModel::SetForwardSpeed(float speed) {
    // Only the upper end is limited: 10 is stored as 8, while 3 stays 3.
    mForwardSpeed = Nodus::Math::Min(speed, MaxSpeed);
}

void PressModel::SetBackwardSpeed(float speed) {
    mBackwardSpeed = Nodus::Math::Min(speed, MaxSpeed);
}

bool PressModel::GetEnemyInViewAreaState() const {
    return EnemyExist != nullptr && EnemyExist->Get();
}

float PressModel::GetStunStatus() const {
    return ElectricStunState != nullptr ? ElectricStunState->Get() : 0.0f;
}

void PressModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    const Bounds2f box = LocalBounds();
    // The plate is the lowest 0.4 of the local box and the housing the top 0.6. With a box from y
    // = -0.5 to 0.5 the plate spans -0.5 to -0.1 and the housing -0.1 to 0.5, so they just touch.
    // This first plate box is kept as the base for every later resize.
    mPressBox = Bounds2f(box.MinX, box.MinY, box.MaxX, box.MinY + PlateHeight);
    Nodus::Physics::PxScene& scene = Static::SceneOf(*this);
    // Both bodies name the press as their object but lie on different layers: the moving plate
    // with the elevators, the fixed housing with the walls.
    mPress = scene.CreateBody(mPressBox, Position(), Orientation(), PxLayer::Elevators, this);
    mBottom = scene.CreateBody(Bounds2f(box.MinX, box.MaxY - HousingHeight, box.MaxX, box.MaxY), Position(),
                               Orientation(), PxLayer::Walls, this);
    mMachine = CreateObjectMachine(*this, StateMachine);
    // These pointers refer to cells of the machine and are valid only as long as it is. The names
    // must match those the definition uses.
    mCurrentLength = &mMachine->GetFloat("CurrentLength");
    Speed = &mMachine->GetFloat("Speed");
    EnemyExist = &mMachine->GetBool("EnemyExist");
    TakeElectricDamage = &mMachine->GetFloat("TakeElectricDamage");
    ElectricStunState = &mMachine->GetFloat("ElectricStunState");
    ReloadTime = &mMachine->GetFloat("ReloadTime");
    ElectricStunTime = &mMachine->GetFloat("ElectricStunTime");
    // The editor-set speeds, wait and length go in along with the cell's name; the other cells are
    // asked for by name alone.
    ForwardSpeed = &mMachine->GetFloat("ForwardSpeed", mForwardSpeed);
    BackwardSpeed = &mMachine->GetFloat("BackwardSpeed", mBackwardSpeed);
    Start = &mMachine->GetBool("Start");
    WaitAfterHitTime = &mMachine->GetFloat("WaitAfterHitTime", mWaitAfterHitTime);
    Move = &mMachine->GetBool("Move");
    MaxLength = &mMachine->GetFloat("MaxLength", mMaxLength);
    FreeWay = &mMachine->GetBool("FreeWay");
    if (Eyes != nullptr) Eyes->OnManagedEnable(*this);
    // Enabling starts with nothing held, whatever an earlier run left.
    mPressCompensator.SetModel(nullptr);
    // Needed for ManagedFixedUpdate, which keeps "EnemyExist" current.
    AddFixedUpdateToList();
}

void PressModel::OnManagedDisable() {
    if (Eyes != nullptr) Eyes->OnManagedDisable();
    // The holding body goes first, then plate and housing. If the level or its physics scene is
    // already gone, only the pointers are dropped.
    ReleaseHold();
    if (Core::Gameplay::LevelWorld* world = World(); world != nullptr && world->PxScene() != nullptr) {
        world->PxScene()->DestroyBody(mPress);
        world->PxScene()->DestroyBody(mBottom);
    }
    mPress = nullptr;
    mBottom = nullptr;
    Primary::OnManagedDisable();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    // The cells went with the machine, so each pointer is cleared; the null tests in the port
    // handlers and callbacks rely on that.
    mCurrentLength = Speed = TakeElectricDamage = ReloadTime = ElectricStunTime = ElectricStunState = nullptr;
    ForwardSpeed = BackwardSpeed = MaxLength = WaitAfterHitTime = nullptr;
    EnemyExist = Start = FreeWay = Move = nullptr;
}

void PressModel::ManagedFixedUpdate() {
    Core::Gameplay::LevelWorld* world = World();
    // Written again in each fixed update, so the machine notices both the hero's arrival and its
    // loss. Distance and sight play no part.
    if (EnemyExist != nullptr) EnemyExist->Set(world != nullptr && world->Hero() != nullptr);
}

void PressModel::OnHighStartPort() {
    // This handler only ever sets "Start"; there is no counterpart here for a low signal.
    if (Start != nullptr) Start->Set(true);
}

void PressModel::OnHighMoveOnPort() {
    // Two separate ports work one cell: a high signal on the first sets "Move", a high signal on
    // the second clears it.
    if (Move != nullptr) Move->Set(true);
}

void PressModel::OnHighMoveOffPort() {
    if (Move != nullptr) Move->Set(false);
}

float PressModel::PlateOverlap() const {
    const Direction2 down = PressureDirection();
    const PressReach plate = PressReachAlong(mPress->GlobalBounds, down);
    const PressReach housing = PressReachAlong(mBottom->GlobalBounds, down);
    // The centres tell which of the two lies farther down, and the overlap is measured between the
    // facing edges. With the housing from 0 to 0.6 and the plate from 0.5 to 2 along the down
    // axis, the result is 0.6 - 0.5 = 0.1; a plate beginning at 0.8 gives -0.2, a gap.
    return plate.Centre > housing.Centre ? housing.Far - plate.Near : plate.Far - housing.Near;
}

void PressModel::ResizePlate() {
    // Only the top edge moves; the bottom edge keeps its place in the body's frame, so the
    // crushing side follows the body alone. A length of 2 gives a plate 0.4 + 2 = 2.4 high.
    mPress->SetLocalBounds(Bounds2f(mPressBox.MinX, mPressBox.MinY, mPressBox.MaxX,
                                    mPressBox.MinY + PlateHeight + mCurrentLength->Get()));
    OnResizing.Raise();
}

void PressModel::ResizingForward() {
    // Speed needs no test of its own, since it is set and cleared together with mCurrentLength.
    if (mPress == nullptr || mBottom == nullptr || mCurrentLength == nullptr) return;
    if (mPress->GetLocalHit(Direction2::Bottom)) {
        // Stopped short: the plate's box was grown for the whole way, so it reaches into the housing by what
        // it did not travel.
        mCurrentLength->Set(mPress->LocalBounds().Height() - PlateHeight - Nodus::Math::Abs(PlateOverlap()));
        return;
    }
    // The plate's local down is -y, so a positive Speed pushes it out.
    mPress->AddLocalSpeed(Nodus::Vector2f(0.0f, -Speed->Get()));
    ResizePlate();
}

void PressModel::ResizingBackward() {
    if (mPress == nullptr || mBottom == nullptr || mCurrentLength == nullptr) return;
    // Touching comes out a rounding error either side of 0.
    if (PlateOverlap() <= Nodus::Math::FloatError)
        mPress->AddLocalSpeed(Nodus::Vector2f(0.0f, -Speed->Get()));
    // The box follows the length even when no speed is added any more.
    ResizePlate();
}

// Searches in three steps and returns the first answer: nothing while the held model is still
// under the plate, then a pressure taker from the chain of bodies, then an IFerma block in the
// strip. An empty Target means there is nothing to crush.
PressModel::Target PressModel::FindPressureTarget() {
    Nodus::Physics::PxScene& scene = Static::SceneOf(*this);
    const Direction2 down = Nodus::Conversion::ToDirection(Direction2::Bottom, mPress->Orientation());
    const Bounds2f strip = Nodus::Conversion::ToBounds2f(mPress->GlobalBounds, down, Nodus::Step::DeltaTime);
    if (HeldModel() != nullptr)
        for (PxBody* body : scene.AreaCast(strip, nullptr))
            if (mPressCompensator.Compare(body)) return {};

    const auto& chain = scene.HitCast(mPress, PxFilter::LayersFilter().Set(PxLayer::Body), down);
    // A press turned by 180 degrees walks the chain from its end: with three bodies the order is
    // 2, 1, 0. The order matters because the first taker found wins.
    const bool upsideDown = mPress->Orientation().Rotation == Nodus::Rotation2::Angle180;
    const std::size_t count = chain.size();
    for (std::size_t i = 0; i < count; ++i) {
        PxBody* body = chain[upsideDown ? count - 1 - i : i];
        // The same object serves as the taker and as the placed object, so both members of the
        // Target are filled from one cast.
        if (auto* taker = dynamic_cast<Common::IPressureDamageTaker*>(body->Object)) return {taker, taker};
    }

    for (PxBody* body : scene.AreaCast(strip, PxFilter::LayersFilter().Set(PxLayer::Body)))
        if (dynamic_cast<Static::IFerma*>(body->Object) != nullptr) {
            auto* taker = dynamic_cast<Common::IDamageTaker*>(body->Object);
            auto* placed = dynamic_cast<Common::IPositioned*>(body->Object);
            // The block must be able to take damage and have a place; if either cast fails the
            // search goes on with the next body.
            if (taker != nullptr && placed != nullptr) return {taker, placed};
        }
    return {};
}

// Puts a second body under the press that stops only the given model, by way of mPressCompensator
// as its filter. The caller measures the depth along the press's direction.
void PressModel::Hold(Common::Model& model, float depth) {
    // Removes the previous holding body before its pointer is overwritten. It also clears the
    // filter's model, so the new one must be set after this call.
    ReleaseHold();
    mPressCompensator.SetModel(&model);
    const Bounds2f box = LocalBounds();
    const float length = mCurrentLength->Get();
    mCompensator = Static::SceneOf(*this).CreateCompensator(
        Bounds2f(box.MinX, -length - 2.0f * depth - 0.5f, box.MaxX, -length - depth - 0.5f), Position(),
        Orientation(), &mPressCompensator, PxLayer::Elevators, this);
}

void PressModel::ReleaseHold() {
    // The filter is emptied even without a scene, so HeldModel answers none from here on.
    mPressCompensator.SetModel(nullptr);
    if (Core::Gameplay::LevelWorld* world = World(); world != nullptr && world->PxScene() != nullptr)
        world->PxScene()->DestroyBody(mCompensator);
    mCompensator = nullptr;
}

void PressModel::Collision() {
    if (mPress == nullptr || FreeWay == nullptr) return;
    // The way counts as free unless a check below finds otherwise, so a plate that touches nothing
    // leaves "FreeWay" true.
    FreeWay->Set(true);
    if (!mPress->GetLocalHit(Direction2::Bottom)) return;
    const Target target = FindPressureTarget();
    // Contact without a target is an obstacle the press cannot crush, or the held model still in
    // place.
    if (target.Taker == nullptr) {
        FreeWay->Set(false);
        return;
    }
    Common::Model* model = target.Placed->GetModel();
    const Bounds2f local = target.Placed->LocalBounds();
    const Nodus::Rotation2 rotation = Orientation().Rotation;
    // The target's depth along the push is its height for a press pointing up or down and its
    // width for one pointing sideways: a target 1 wide and 2 high gives 2 or 1.
    const bool upright = rotation == Nodus::Rotation2::Angle0 || rotation == Nodus::Rotation2::Angle180;
    // A model that is already held keeps its present holding body, and a target without a model is
    // hurt but not held.
    if (model != nullptr && model != HeldModel()) Hold(*model, upright ? local.Height() : local.Width());
    target.Taker->TakeDamage(Common::DamageSourceInfo(Common::DamageType::Pressure, mDamage, this));
    // After an ordinary target the way stays free. A briquette is the exception: its health is
    // read after the hit, and while any is left it blocks the press.
    if (dynamic_cast<const IGarbageBriquetteModel*>(target.Taker) != nullptr)
        if (const auto* health = dynamic_cast<const Common::IHealth*>(target.Taker);
            health != nullptr && !Nodus::Math::CompareFloatToZero(health->GetHealth()))
            FreeWay->Set(false);
}

void PressModel::Hit_OnEnter() {
    OnHit.Raise();
}

void PressModel::WaitAfterHit_OnEnter() {
    // The crushed model is held only up to this state; from here it may move past the spot again.
    ReleaseHold();
}

void PressModel::BeforeIncreasingOnEnter() {
    OnBeforeIncreasing.Raise();
}

void PressModel::StartResizingOnEnter() {
    OnStartResizing.Raise();
}

void PressModel::StopResizingOnEnter() {
    OnStopResizing.Raise();
}

void PressModel::StartIncreasingOnEnter() {
    OnStartIncreasing.Raise();
}

void PressModel::StartDecreasingOnEnter() {
    OnStartDecreasing.Raise();
}

void PressModel::ElectricStunOnEnter() {
    // Entering and leaving the stun raise the same event without an argument, so a listener has to
    // ask GetStunStatus for the present value.
    OnElectricStunChanged.Raise();
}

void PressModel::ElectricStunOnExit() {
    OnElectricStunChanged.Raise();
}

void PressModel::RaisedOnEnter() {
    // An output left unset in the editor is null and is skipped.
    if (RaisedPort != nullptr) RaisedPort->Execute();
}

void PressModel::DescendsOnEnter() {
    if (DescendsPort != nullptr) DescendsPort->Execute();
}

void PressModel::Declare(ClassTable& table) {
    // The strings tie the class to its content: fields are filled, ports wired and machine
    // callbacks found by these names. A callback missing here would be unknown to the table even
    // though the method exists.
    table.Class<PressModel, Common::PositionedModel>("PressModel")
        .Mark(Common::KillerMarks::Press)
        .Field("StateMachine", &PressModel::StateMachine)
        .Field("mForwardSpeed", &PressModel::mForwardSpeed)
        .Field("mBackwardSpeed", &PressModel::mBackwardSpeed)
        .Field("mMaxLength", &PressModel::mMaxLength)
        .Field("mWaitAfterHitTime", &PressModel::mWaitAfterHitTime)
        .Field("StartPort", &PressModel::StartPort)
        .Field("MoveOnPort", &PressModel::MoveOnPort)
        .Field("MoveOffPort", &PressModel::MoveOffPort)
        .Field("RaisedPort", &PressModel::RaisedPort)
        .Field("DescendsPort", &PressModel::DescendsPort)
        .Field("Eyes", &PressModel::Eyes)
        .Field("mLabel", &PressModel::mLabel)
        .Port("OnHighStartPort", &PressModel::OnHighStartPort)
        .Port("OnHighMoveOnPort", &PressModel::OnHighMoveOnPort)
        .Port("OnHighMoveOffPort", &PressModel::OnHighMoveOffPort)
        .Method("Collision", &PressModel::Collision)
        .Method("Hit_OnEnter", &PressModel::Hit_OnEnter)
        .Method("WaitAfterHit_OnEnter", &PressModel::WaitAfterHit_OnEnter)
        .Method("BeforeIncreasingOnEnter", &PressModel::BeforeIncreasingOnEnter)
        .Method("ResizingForward", &PressModel::ResizingForward)
        .Method("ResizingBackward", &PressModel::ResizingBackward)
        .Method("StartResizingOnEnter", &PressModel::StartResizingOnEnter)
        .Method("StopResizingOnEnter", &PressModel::StopResizingOnEnter)
        .Method("StartIncreasingOnEnter", &PressModel::StartIncreasingOnEnter)
        .Method("StartDecreasingOnEnter", &PressModel::StartDecreasingOnEnter)
        .Method("ElectricStunOnEnter", &PressModel::ElectricStunOnEnter)
        .Method("ElectricStunOnExit", &PressModel::ElectricStunOnExit)
        .Method("RaisedOnEnter", &PressModel::RaisedOnEnter)
        .Method("DescendsOnEnter", &PressModel::DescendsOnEnter)
        .Mark(MobMark);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
