/*
 * Runs moving platforms and a fixed ledge as physics bodies that exist between enabling and
 * disabling. Each fixed step of a moving platform checks for labelled objects on its top, copies
 * the body's position into the model, reports side hits on the ports and then asks the body for
 * speed. The turn methods set the direction and a short hold that this step counts down, and the
 * on and off methods set the flag it reads last. The ledge keeps only an open flag and an event
 * for it. The Declare functions register the classes, their fields and their handlers by name.
 */
#include "game/levelobjects/models/static/mechanisms/MovePlatformModels.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"
#include "game/levelobjects/models/static/mechanisms/SideStrip.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/IGuide.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Assets::Scripts::LevelObjects::Models::Static {

using Nodus::Direction2;
using Nodus::Physics::PxLayer;

void MovePlatformModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mMachine = Mobs::CreateObjectMachine(*this, StateMachine);
    // The base class's position is named on purpose: the model's stored position places the new
    // body, and from then on Position answers from the body.
    mBody = SceneOf(*this).CreateBody(LocalBounds(), PositionedModel::Position(), Orientation(), PxLayer::Elevators,
                                      this);
    // Room for the usual cast results, so CheckPressing need not allocate on its first steps; the
    // list can still grow beyond eight.
    mExternalLabels.reserve(8);
    // ManagedFixedUpdate relies on mBody, so the platform joins the update list after the body has
    // been created.
    AddFixedUpdateToList();
}

void MovePlatformModel::OnManagedDisable() {
    // The scene owns the body, so it has to be destroyed there. When the world or its scene is
    // already gone, only the pointer is dropped.
    if (World() != nullptr && World()->PxScene() != nullptr) World()->PxScene()->DestroyBody(mBody);
    mBody = nullptr;
    RemoveFixedUpdateFromList();
    Primary::OnManagedDisable();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
}

Nodus::Vector2f MovePlatformModel::Position() const {
    // Physics moves the body between steps, so the stored position can lag behind it until
    // ManagedFixedUpdate copies it over.
    return mBody != nullptr ? mBody->Position() : PositionedModel::Position();
}

void MovePlatformModel::SetPosition(const Nodus::Vector2f& position) {
    PositionedModel::SetPosition(position);
    // Both copies have to change: with the model alone moved, the next fixed step would overwrite
    // the new position with the body's old one.
    if (mBody != nullptr) mBody->SetPosition(position);
}

void MovePlatformModel::TurnOn() {
    // A new platform has this flag false and stays at rest until it is turned on. The event is
    // raised on each call, even if the platform was already moving.
    mMove = true;
    OnStartMoving.Raise();
}

void MovePlatformModel::TurnOff() {
    mMove = false;
    OnStopMoving.Raise();
}

void MovePlatformModel::ChangeDirection(Direction2 direction) {
    mDirection = direction;
    // Three gives two held steps, because ManagedFixedUpdate counts down before it tests: 3 leaves
    // 2 and holds, 2 leaves 1 and holds, 1 leaves 0 and moves. Another turn during the hold starts
    // the count again.
    mSkipFrames = 3;
    OnChangeMovingDirection.Raise();
}

void MovePlatformModel::SetDirection(Direction2 direction) {
    mDirection = direction;
    mSkipFrames = 3;
    // The direction and the hold are already set here, so whatever reacts to the port or to the
    // event sees the new state.
    if (ChangeOfDirectionPort != nullptr) ChangeOfDirectionPort->Execute();
    OnChangeMovingDirection.Raise();
}

void MovePlatformModel::StartOfContactOnEnter() {
    if (StartOfContactPort != nullptr) StartOfContactPort->Execute();
}

void MovePlatformModel::EndOfContactOnEnter() {
    if (EndOfContactPort != nullptr) EndOfContactPort->Execute();
}

// Compares the labels found in a strip along the top with the watched ones and fires a port only
// when the result changes. An object resting there for many steps gives one start and, once it has
// gone, one end.
void MovePlatformModel::CheckPressing() {
    // Without watched labels nothing can match, so the cast is skipped and mPressing stays as it
    // was.
    if (mLabels.empty()) return;
    const Nodus::Bounds2f strip =
        SideStrip(mBody->GlobalBounds, Direction2::Top, mPressing ? PressKeepDepth : PressStartDepth);
    SceneOf(*this).AreaCast<Common::ILabel>(strip, Nodus::Physics::PxFilter::LayersFilter().Set(PxLayer::All),
                                            mExternalLabels);
    bool found = false;
    for (const Common::ILabel* other : mExternalLabels) {
        // The platform is itself a labelled object and its body can be in the cast, so it must not
        // count as standing on itself.
        if (other == static_cast<const Common::ILabel*>(this)) continue;
        if (std::find(mLabels.begin(), mLabels.end(), other->GetLabel()) != mLabels.end()) found = true;
    }
    // The old mPressing is compared with the new result here, so it may be updated only after both
    // tests.
    if (found && !mPressing && StartOfContactPort != nullptr) StartOfContactPort->Execute();
    if (!found && mPressing && EndOfContactPort != nullptr) EndOfContactPort->Execute();
    mPressing = found;
}

void MovePlatformModel::ReportHits() {
    // Pairs each side with its port, in the order in which hits are reported. A platform wedged in
    // a corner can fire two ports in one step.
    const std::array<std::pair<Direction2, Common::OutPort*>, 4> sides{{{Direction2::Left, HitFromLeftPort},
                                                                        {Direction2::Top, HitFromTopPort},
                                                                        {Direction2::Right, HitFromRightPort},
                                                                        {Direction2::Bottom, HitFromBottomPort}}};
    Nodus::Physics::PxScene& scene = SceneOf(*this);
    const auto touched = World()->Scratch<Common::IModel>(32);
    for (const auto& [side, port] : sides) {
        // The body's own hit flag is the cheap first test; only a side that has it pays for a cast
        // to find out what was touched.
        if (!mBody->GetGlobalHit(side)) continue;
        const Nodus::Bounds2f strip = SideStrip(mBody->GlobalBounds, side, HitDepth);
        scene.AreaCast<Common::IModel>(
            strip, Nodus::Physics::PxFilter::LayersFilter().Set(PxLayer::Body | PxLayer::Compensator), *touched);
        // The rails of the guides it runs on are no hit.
        const bool hit = std::any_of(touched->begin(), touched->end(), [this](Common::IModel* other) {
            return other != static_cast<Common::IModel*>(this) && dynamic_cast<Common::IGuide*>(other) == nullptr;
        });
        if (hit && port != nullptr) port->Execute();
    }
}

// Pressing and hits are handled even while the platform is stopped or held; only the speed request
// at the end depends on moving.
void MovePlatformModel::ManagedFixedUpdate() {
    if (mBody == nullptr) return;
    CheckPressing();
    // Calls the base setter, since the platform's own SetPosition would also write the position
    // back to the body.
    PositionedModel::SetPosition(mBody->Position());
    ReportHits();
    // Read after ReportHits, so a turn made while a hit port executes takes effect at once: the
    // count is 3 here and this step is already the first held one.
    const std::int32_t skip = mSkipFrames;
    mSkipFrames = std::max(0, skip - 1);
    if (skip - 1 > 0 || !mMove) return;
    // The speed is asked for anew in each moving step. The direction is relative to the platform's
    // orientation, so a rotated platform's Right follows its rotation.
    mBody->AddGlobalSpeed(Nodus::Conversion::ToVector2f(mDirection, Orientation()) * mMoveSpeed);
}

namespace {

// Registers a kind with MovePlatformModel as its base and adds no fields of its own, so a field
// shared by the kinds belongs in MovePlatformModel::Declare.
template <class Platform> void DeclarePlatform(ClassTable& table, const char* name) {
    table.Class<Platform, MovePlatformModel>(name);
}

} // namespace

void MovePlatformModel::Declare(ClassTable& table) {
    // The strings are the names under which members are found, so renaming a member in C++ leaves
    // its name here to be kept as it is. The ports' handlers act on the high signal only.
    table.Class<MovePlatformModel, Common::PositionedModel>("MovePlatformModel")
        .Field("StateMachine", &MovePlatformModel::StateMachine)
        .Field("mDirection", &MovePlatformModel::mDirection)
        .Field("mMoveSpeed", &MovePlatformModel::mMoveSpeed)
        .Field("StartPort", &MovePlatformModel::StartPort)
        .Field("StopPort", &MovePlatformModel::StopPort)
        .Field("RightPort", &MovePlatformModel::RightPort)
        .Field("LeftPort", &MovePlatformModel::LeftPort)
        .Field("UpPort", &MovePlatformModel::UpPort)
        .Field("DownPort", &MovePlatformModel::DownPort)
        .Field("StartOfContactPort", &MovePlatformModel::StartOfContactPort)
        .Field("EndOfContactPort", &MovePlatformModel::EndOfContactPort)
        .Field("HitFromLeftPort", &MovePlatformModel::HitFromLeftPort)
        .Field("HitFromRightPort", &MovePlatformModel::HitFromRightPort)
        .Field("HitFromTopPort", &MovePlatformModel::HitFromTopPort)
        .Field("HitFromBottomPort", &MovePlatformModel::HitFromBottomPort)
        .Field("ChangeOfDirectionPort", &MovePlatformModel::ChangeOfDirectionPort)
        .Field("mLabel", &MovePlatformModel::mLabel)
        .Field("mLabels", &MovePlatformModel::mLabels)
        .Port("OnHighStartPort", &MovePlatformModel::OnHighStartPort)
        .Port("OnHighStopPort", &MovePlatformModel::OnHighStopPort)
        .Port("OnHighRightPort", &MovePlatformModel::OnHighRightPort)
        .Port("OnHighLeftPort", &MovePlatformModel::OnHighLeftPort)
        .Port("OnHighUpPort", &MovePlatformModel::OnHighUpPort)
        .Port("OnHighDownPort", &MovePlatformModel::OnHighDownPort)
        .Method("TurnOn", &MovePlatformModel::TurnOn)
        .Method("TurnOff", &MovePlatformModel::TurnOff)
        .Method("StartOfContactOnEnter", &MovePlatformModel::StartOfContactOnEnter)
        .Method("EndOfContactOnEnter", &MovePlatformModel::EndOfContactOnEnter);
}

void AerialPlatformModel::Declare(ClassTable& table) {
    DeclarePlatform<AerialPlatformModel>(table, "AerialPlatformModel");
}

void RailsPlatformModel::Declare(ClassTable& table) {
    DeclarePlatform<RailsPlatformModel>(table, "RailsPlatformModel");
}

void RocketPlatformModel::Declare(ClassTable& table) {
    DeclarePlatform<RocketPlatformModel>(table, "RocketPlatformModel");
}

void InclinedPlatformModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    // The ledge has no fixed update and no position override: its body is placed once, from the
    // model's position at enabling.
    mLedge = SceneOf(*this).CreateBody(LocalBounds(), Position(), Orientation(), PxLayer::Elevators, this);
}

void InclinedPlatformModel::OnManagedDisable() {
    if (World() != nullptr && World()->PxScene() != nullptr) World()->PxScene()->DestroyBody(mLedge);
    mLedge = nullptr;
    Primary::OnManagedDisable();
}

void InclinedPlatformModel::OnHighOpenPort() {
    // Only the flag changes and the body is left alone. The flag is set before the event, so
    // listeners that ask IsOpen get the new state, and a repeated signal raises the event again.
    mIsOpen = true;
    OnStateChanged.Raise();
}

void InclinedPlatformModel::OnHighClosePort() {
    mIsOpen = false;
    OnStateChanged.Raise();
}

void InclinedPlatformModel::Declare(ClassTable& table) {
    table.Class<InclinedPlatformModel, Common::PositionedModel>("InclinedPlatformModel")
        .Field("OpenPort", &InclinedPlatformModel::OpenPort)
        .Field("ClosePort", &InclinedPlatformModel::ClosePort)
        .Port("OnHighOpenPort", &InclinedPlatformModel::OnHighOpenPort)
        .Port("OnHighClosePort", &InclinedPlatformModel::OnHighClosePort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
