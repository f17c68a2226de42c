/*
 * Turns the lever over time. A turn request only records the desired position, starts the timer
 * and joins the fixed update; ManagedFixedUpdate then counts down, takes over the position when
 * the process part has run out and leaves the update list at zero. The fast handlers set the
 * position at once, without the timer and without executing an out-port.
 */
#include "game/levelobjects/models/static/interactive/LeverModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Math.h"
#include "nodus/step/Step.h"

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

bool LeverModel::CanInteract() {
    // False for the whole countdown, including the last 0.2 s after the new position has been
    // reached. The in-port handlers do not ask this, so signals can still start a turn in that
    // stretch.
    return std::fabs(mTimer) < Nodus::Math::FloatError && mInteract;
}

void LeverModel::SetColorGroup(Core::Gameplay::ColorGroup group) {
    mColorGroup = group;
    RebuildDependencies();
}

void LeverModel::OnHighPressPort() {
    // While turning on, the state is Off and the desired state On, so this calls
    // OnHighTurnOffPort, which returns because the state is still Off. Turning off ends the same
    // way, with the desired state already Off.
    if (mState == LeverState::On || mDesiredState == LeverState::On)
        OnHighTurnOffPort();
    else
        OnHighTurnOnPort();
}

void LeverModel::OnHighTurnOnPort() {
    // The second test stops a repeated request from restarting the timer; the first also refuses
    // to reverse a turn-off under way, when the state is still On.
    if (mState == LeverState::On || mDesiredState == LeverState::On) return;
    mDesiredState = LeverState::On;
    mTimer = TimeOfProcess + TimeWithoutInteract;
    AddFixedUpdateToList();
    OnChanged.Raise(LeverState::TurnOn);
}

void LeverModel::OnHighTurnOffPort() {
    if (mState == LeverState::Off || mDesiredState == LeverState::Off) return;
    mDesiredState = LeverState::Off;
    mTimer = TimeOfProcess + TimeWithoutInteract;
    AddFixedUpdateToList();
    OnChanged.Raise(LeverState::TurnOff);
}

void LeverModel::OnHighFastTurnOnPort() {
    // Both are set together; if they differed, the turn handlers would take the lever to be in
    // motion.
    mState = mDesiredState = LeverState::On;
    OnChanged.Raise(LeverState::On);
    RemoveFixedUpdateFromList();
}

void LeverModel::OnHighFastTurnOffPort() {
    mState = mDesiredState = LeverState::Off;
    OnChanged.Raise(LeverState::Off);
    RemoveFixedUpdateFromList();
}

void LeverModel::ManagedFixedUpdate() {
    const float old = mTimer;
    mTimer = std::max(0.0f, old - Nodus::Step::DeltaTime);
    // True in the one step that crosses the mark. With steps of 0.02, going from 0.21 to 0.19
    // passes, and the next step starts at 0.19 and does not, so the position is taken over once
    // per turn.
    if (old > TimeWithoutInteract && mTimer <= TimeWithoutInteract) {
        const LeverState previous = mState;
        mState = mDesiredState;
        OnChanged.Raise(mState == LeverState::On ? LeverState::On : LeverState::Off);
        // The out-ports report a real change of position only, while OnChanged has been raised by
        // now in either case.
        if (mState == previous) return;
        Common::OutPort* port = mState == LeverState::On ? OnPort : OffPort;
        if (port != nullptr) port->Execute();
    }
    // The clamp above ends the countdown at exactly zero, so this is reached even if the last step
    // is longer than the time left.
    if (std::fabs(mTimer) < Nodus::Math::FloatError) RemoveFixedUpdateFromList();
}

void LeverModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mTrigger.Create(*this, *this);
}

void LeverModel::OnManagedDisable() {
    // Only the trigger is taken down here; position, desired position and timer keep their values.
    mTrigger.Destroy(*this);
    Primary::OnManagedDisable();
}

void LeverModel::Declare(ClassTable& table) {
    table.Class<LeverModel, Common::PositionedModel>("LeverModel")
        .Field("mColorGroup", &LeverModel::mColorGroup)
        .Field("mLabel", &LeverModel::mLabel)
        .Field("InteractionAnchor", &LeverModel::InteractionAnchor)
        .Field("PressPort", &LeverModel::PressPort)
        .Field("TurnOnPort", &LeverModel::TurnOnPort)
        .Field("TurnOffPort", &LeverModel::TurnOffPort)
        .Field("FastOnPort", &LeverModel::FastOnPort)
        .Field("FastOffPort", &LeverModel::FastOffPort)
        .Field("InteractOnPort", &LeverModel::InteractOnPort)
        .Field("InteractOffPort", &LeverModel::InteractOffPort)
        .Field("OnPort", &LeverModel::OnPort)
        .Field("OffPort", &LeverModel::OffPort)
        .Port("OnHighPressPort", &LeverModel::OnHighPressPort)
        .Port("OnHighTurnOnPort", &LeverModel::OnHighTurnOnPort)
        .Port("OnHighTurnOffPort", &LeverModel::OnHighTurnOffPort)
        .Port("OnHighFastTurnOnPort", &LeverModel::OnHighFastTurnOnPort)
        .Port("OnHighFastTurnOffPort", &LeverModel::OnHighFastTurnOffPort)
        .Port("OnHighInteractOnPort", &LeverModel::OnHighInteractOnPort)
        .Port("OnHighInteractOffPort", &LeverModel::OnHighInteractOffPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
