/*
 * Plays the hero's walks into and out of a stand-alone door as coroutines built on timed waits.
 * Both derive their length from the hero's move speed and the way to the door's anchor, and
 * announce the interaction at the start and None at the end. Walking in removes the hero's body
 * partway and darkens the screen for the remaining time; walking out first puts the hero and the
 * camera at the door. The door and the hero may disappear during a wait, so both are held in
 * references and tested again afterwards.
 */
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/core/gameplay/ILevelInterface.h"
#include "game/core/gameplay/IScreenFade.h"
#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "nodus/step/Step.h"

#include <algorithm>
#include <cmath>

// The hero's walks into and out of stand-alone doors.
namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

namespace {

// Null when the level, its interface part or the fade is missing; the walk then goes on without
// darkening.
Core::Gameplay::IScreenFade* GamePanelDarkness(const HeroModel& hero) {
    Core::Gameplay::Level* level = hero.Level();
    Core::Gameplay::ILevelInterface* part = level != nullptr ? level->InterfacePart() : nullptr;
    return part != nullptr ? part->ScreenFade() : nullptr;
}

// Darkens over the time left, or at once when no time is left or the screen is dark already.
void Darken(Core::Gameplay::IScreenFade& darkness, float seconds) {
    // A speed of zero stands for "at once". The negated comparison below also catches NaN, and an
    // infinite speed takes the same branch.
    const float speed = seconds > 0.0f ? darkness.CalculateDarknessSpeed(seconds) : 0.0f;
    if (!(speed > 0.0f) || !std::isfinite(speed)) {
        darkness.PlungeIntoDarkness(false);
        return;
    }
    darkness.SetChangingSpeed(speed);
    darkness.PlungeIntoDarkness(true);
}

// A null port is accepted, so a door may leave ports unconnected.
void Execute(Common::InPort* port) {
    if (port != nullptr) port->Execute();
}

void Execute(Common::OutPort* port) {
    if (port != nullptr) port->Execute();
}

// Clears the walk-in flag however the walk ends.
struct WalkInFlag {
    // Refers to the owner's field, so destroying the coroutine frame in the middle of a walk also
    // clears it.
    bool& Flag;
    explicit WalkInFlag(bool& flag) : Flag(flag) { Flag = true; }
    ~WalkInFlag() { Flag = false; }
    WalkInFlag(const WalkInFlag&) = delete;
    WalkInFlag& operator=(const WalkInFlag&) = delete;
};

} // namespace

// Gives 0 for a missing model or variable and for a speed that is not positive and finite; callers
// test for 0 before dividing by it.
float HeroInteraction::WalkSpeed() const {
    const float speed = Model != nullptr && Model->MoveSpeed != nullptr ? Model->MoveSpeed->Get() : 0.0f;
    if (speed > 0.0f && std::isfinite(speed)) return speed;
    Host::LogWarning("The hero walks through the door at no speed; the walk takes no time.");
    return 0.0f;
}

Host::Routine HeroInteraction::WentInTheDoorExInteraction(Portals::DoorModelEx& door) {
    // Must come before the flag guard: a refused second call would otherwise clear the flag of the
    // walk still under way.
    if (mWalkingIn || Model == nullptr) co_return;
    const WalkInFlag walking(mWalkingIn);
    Host::Ref<Portals::DoorModelEx> target(&door);
    Host::Ref<HeroModel> hero(Model);
    SetBegin();
    Model->SetDepthMovingState(true);
    const float speed = WalkSpeed();
    const Host::Transform* anchor = door.InteractionAnchor != nullptr ? door.InteractionAnchor : &door.transform();
    const float time = speed > 0.0f ? CalculateMovingTime(Model->transform(), *anchor, speed) : 0.0f;
    mCalculatedEnterTheDoorInteractionTime = time;
    // Time to cover one body width. At speed 2, with a width of 1 and a walk of 1.5 s, it is 0.5 s
    // and the rest is 1 s. When the walk is shorter than this, the rest is 0 and the screen
    // darkens at once.
    const float width = speed > 0.0f ? Model->LocalBounds().Width() / speed : 0.0f;
    const float rest = std::max(0.0f, time - width);
    Model->SetManualControl(true);
    InputHold hold(Model);
    Announce(&door, HeroInteractionType::WentInTheDoor);
    co_await Host::WaitForSeconds{width};
    if (HeroModel* owner = hero.get()) {
        // The body goes after the first body width, and the fade fills exactly the time that
        // remains.
        owner->ManualDestroyBody();
        if (Core::Gameplay::IScreenFade* darkness = GamePanelDarkness(*owner)) Darken(*darkness, rest);
    }
    co_await Host::WaitForSeconds{rest};
    if (HeroModel* owner = hero.get()) owner->SetDepthMovingState(false);
    SetEnd();
    hold.Release();
    OnWentIn.Raise();
    // Fired after the interaction has ended and the hold is released, so whatever hangs on the
    // port finds the walk-in finished.
    if (Portals::DoorModelEx* entered = target.get()) Execute(entered->WentInPort);
    Announce(nullptr, HeroInteractionType::None);
}

Host::Routine HeroInteraction::WentOutTheDoor(Portals::DoorModelEx& door) {
    if (Model == nullptr) co_return;
    // The hero is moved before the camera synchronizes; the other way round the camera would
    // settle on the old place.
    Model->SetPosition(door.Position());
    Model->UpdatePosition();
    Core::Gameplay::Level* level = Model->Level();
    if (Core::CameraLevelPart* camera = level != nullptr ? level->CameraPart() : nullptr;
        camera != nullptr && camera->Observer != nullptr)
        camera->Observer->SynchronizeWithHero();
    co_await WentOutTheDoorExInteraction(door);
}

Host::Routine HeroInteraction::WentOutTheDoorExInteraction(Portals::DoorModelEx& door) {
    if (Model == nullptr) co_return;
    Host::Ref<Portals::DoorModelEx> target(&door);
    Host::Ref<HeroModel> hero(Model);
    SetBegin();
    // HeroModel listens to this event and starts collecting map visibility, so that begins with
    // the walk and not at its end.
    OnWentOut.Raise();
    // This port and OnInteractPort bracket the walk: one fires at the start, the other after
    // control has been given back.
    Execute(door.OffInteractPort);
    Model->SetDepthMovingState(true);
    Model->SetManualControl(true);
    InputHold hold(Model);
    const float speed = WalkSpeed();
    const Host::Transform* anchor = door.InteractionAnchor != nullptr ? door.InteractionAnchor : &door.transform();
    const float time = speed > 0.0f ? CalculateMovingTime(Model->transform(), *anchor, speed) : 0.0f;
    mCalculatedEnterTheDoorInteractionTime = time;
    Announce(&door, HeroInteractionType::WentOutTheDoor);
    co_await Host::WaitForSeconds{time};
    if (Portals::DoorModelEx* left = target.get()) Execute(left->WentOutPort);
    // One simulation step passes between WentOutPort and the return of control to the hero.
    co_await Host::WaitForSeconds{Nodus::Step::DeltaTime};
    if (HeroModel* owner = hero.get()) {
        owner->SetDepthMovingState(false);
        owner->SetManualControl(false);
    }
    hold.Release();
    if (Portals::DoorModelEx* left = target.get()) Execute(left->OnInteractPort);
    SetEnd();
    Announce(nullptr, HeroInteractionType::None);
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
