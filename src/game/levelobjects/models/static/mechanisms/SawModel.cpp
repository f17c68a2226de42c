/*
 * Runs a saw that moves and cuts while its state machine calls for it. Enabling creates the
 * machine, looks up the values shared with it and creates the body; disabling undoes this and
 * clears the pointers. The on and off methods and incoming damage only write values into the
 * machine, and Movement and Death are the callbacks that act. A movement step asks the body for
 * speed, finds the damage takers around it, hurts them or turns away from another saw, and tells
 * listeners what happened.
 */
#include "game/levelobjects/models/static/mechanisms/SawModel.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"
#include "game/levelobjects/models/static/mechanisms/SideStrip.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Math.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <algorithm>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

using Nodus::Physics::PxLayer;

namespace {

// How far beyond the saw's box it cuts and looks for another saw.
constexpr float Reach = 1.0f / 32.0f;

} // namespace

void SawModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mMachine = Mobs::CreateObjectMachine(*this, StateMachine);
    MoveSpeed = &mMachine->GetFloat("MoveSpeed");
    // The speed is copied into the machine once, here, and Movement reads the machine's value
    // rather than mMoveSpeed.
    MoveSpeed->Set(mMoveSpeed);
    Move = &mMachine->GetBool("Move");
    PhysicalDamage = &mMachine->GetFloat("PhysicalDamage");
    mBody = SceneOf(*this).CreateBody(LocalBounds(), PositionedModel::Position(), Orientation(), PxLayer::Npc, this);
}

void SawModel::OnManagedDisable() {
    if (World() != nullptr && World()->PxScene() != nullptr) World()->PxScene()->DestroyBody(mBody);
    mBody = nullptr;
    Primary::OnManagedDisable();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    // These pointers were obtained from the machine that has just been released. TurnOn, TurnOff,
    // TakeDamage and Movement test them for null, so they must not be left set.
    MoveSpeed = PhysicalDamage = nullptr;
    Move = nullptr;
}

Nodus::Vector2f SawModel::Position() const {
    return mBody != nullptr ? mBody->Position() : PositionedModel::Position();
}

void SawModel::SetPosition(const Nodus::Vector2f& position) {
    PositionedModel::SetPosition(position);
    if (mBody != nullptr) mBody->SetPosition(position);
}

void SawModel::TurnOn() {
    // Before enabling there is no machine value to write, so only the mode changes and the event
    // is raised.
    if (Move != nullptr) Move->Set(true);
    WorkingMode = SawWorkingMode::Working;
    OnWorkingModeChanged.Raise();
}

void SawModel::TurnOff() {
    if (Move != nullptr) Move->Set(false);
    WorkingMode = SawWorkingMode::Stopped;
    OnWorkingModeChanged.Raise();
}

void SawModel::TakeDamage(const Common::DamageSourceInfo& info) {
    // Hits do not add up: 0.25 followed by 0.1 leaves 0.25. The kind of damage in the info is not
    // looked at here.
    if (PhysicalDamage != nullptr) PhysicalDamage->Set(Nodus::Math::Max(PhysicalDamage->Get(), info.Value));
}

// True when another saw is in the strip along the side the saw travels towards, whichever way that
// other saw is going. It reads mBody unchecked, so it may be called only while the body exists, as
// Movement makes sure.
bool SawModel::HeadOnSawAhead() const {
    // The strip is cut from the unrotated box, because mDirection is relative to the saw, and only
    // then turned and moved into the world.
    const Nodus::Bounds2f strip = SideStrip(mBody->LocalBounds(), mDirection, Reach);
    const Nodus::Bounds2f world = Nodus::Conversion::ToBounds2f(strip, mBody->Position(), mBody->Orientation());
    // The strip touches the saw's own box: only the others count.
    Nodus::Physics::PxScene& scene = SceneOf(*this);
    const auto saws = World()->Scratch<SawModel>(8);
    scene.AreaCast<SawModel>(world, Nodus::Physics::PxFilter::LayersFilter().Set(PxLayer::Body), *saws);
    return std::any_of(saws->begin(), saws->end(), [this](const SawModel* saw) { return saw != this; });
}

void SawModel::Movement() {
    // The machine may call this only usefully between enabling and disabling; outside that time
    // there is no body or speed value to work with.
    if (mBody == nullptr || MoveSpeed == nullptr) return;
    // The base setter updates the model alone; the saw's own SetPosition would also write to the
    // body.
    PositionedModel::SetPosition(mBody->Position());
    mBody->AddGlobalSpeed(Nodus::Conversion::ToVector2f(mDirection, Orientation()) * MoveSpeed->Get());
    const Nodus::Bounds2f box = mBody->LocalBounds();
    // Grows the box by 1/32 on each side, so takers that merely rest against the saw are found
    // too, though the bodies do not overlap.
    const Nodus::Bounds2f grown(box.MinX - Reach, box.MinY - Reach, box.MaxX + Reach, box.MaxY + Reach);
    const Nodus::Bounds2f world = Nodus::Conversion::ToBounds2f(grown, mBody->Position(), mBody->Orientation());
    Nodus::Physics::PxScene& scene = SceneOf(*this);
    const auto takers = World()->Scratch<Common::IPhysicalDamageTaker>(64);
    scene.AreaCast<Common::IPhysicalDamageTaker>(world, Nodus::Physics::PxFilter::LayersFilter().Set(PxLayer::Body),
                                                *takers);
    bool attacked = false;
    for (Common::IPhysicalDamageTaker* taker : *takers) {
        // The saw takes physical damage itself and lies inside its own search area, so without
        // this test it would cut itself and report an attack in each step.
        if (taker == static_cast<Common::IPhysicalDamageTaker*>(this)) continue;
        attacked = true;
        // Saws never cut each other here, but touching one still counts as an attack. Adding 2
        // modulo 4 swaps a direction with the one two places on: 1 becomes 3, and 3 becomes 5 % 4
        // = 1.
        if (dynamic_cast<SawModel*>(taker) != nullptr) {
            // Each saw touched looks ahead in the direction as turned so far; the speed asked for above keeps
            // the old one until the next step.
            if (HeadOnSawAhead())
                mDirection = static_cast<Nodus::Direction2>((static_cast<std::int32_t>(mDirection) + 2) % 4);
            continue;
        }
        // Each step deals 1/64 of mDamage to each taker, which is 0.015625 with mDamage at 1.0,
        // and names this saw as the source.
        taker->TakeDamage(Common::DamageSourceInfo(Common::DamageType::Physical, mDamage / 64.0f, this));
    }
    // Raised in each step, with an empty value when nothing was touched, so listeners also learn
    // that cutting has ended. The direction sent is the one after any turn made above.
    OnAttack.Raise(attacked ? std::optional<Nodus::Direction2>(mDirection) : std::nullopt);
}

void SawModel::Death() {
    // Removal goes through the world, so a saw without one is left as it is.
    if (World() != nullptr) World()->DestroyObject(this);
}

void SawModel::Declare(ClassTable& table) {
    // Movement and Death are registered by name along with the port handlers, so these strings
    // have to stay in step with whatever refers to them.
    table.Class<SawModel, Common::PositionedModel>("SawModel")
        .Mark(Common::KillerMarks::Chopper)
        .Field("StateMachine", &SawModel::StateMachine)
        .Field("mDirection", &SawModel::mDirection)
        .Field("mLabel", &SawModel::mLabel)
        .Field("mMoveSpeed", &SawModel::mMoveSpeed)
        .Field("StartPort", &SawModel::StartPort)
        .Field("StopPort", &SawModel::StopPort)
        .Port("OnHighStartPort", &SawModel::OnHighStartPort)
        .Port("OnHighStopPort", &SawModel::OnHighStopPort)
        .Method("Movement", &SawModel::Movement)
        .Method("Death", &SawModel::Death);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
