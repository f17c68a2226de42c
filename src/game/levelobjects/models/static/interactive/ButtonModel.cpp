/*
 * Runs a button press as one countdown. A press stores its argument, sets the timer and joins the
 * per-step list; the step sends the signal when the timer passes the threshold and leaves the list
 * at zero. Enabling hooks up the press port and the interaction trigger, and disabling undoes both
 * in reverse order.
 */
#include "game/levelobjects/models/static/interactive/ButtonModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Math.h"
#include "nodus/step/Step.h"

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

// OnHighPressPort does not consult this, so a press through the port counts even when it returns
// false.
bool ButtonModel::CanInteract() {
    return std::fabs(mTimer) < Nodus::Math::FloatError && mInteract;
}

void ButtonModel::SetColorGroup(Core::Gameplay::ColorGroup group) {
    mColorGroup = group;
    RebuildDependencies();
}

void ButtonModel::OnHighPressPort(const Common::PortArgument& argument) {
    mArgs = argument;
    mTimer = TimeOfProcess + TimeWithoutInteract;
    AddFixedUpdateToList();
    OnButtonPressed.Raise(this);
}

void ButtonModel::ManagedFixedUpdate() {
    const float old = mTimer;
    mTimer = std::max(0.0f, old - Nodus::Step::DeltaTime);
    // True on just the one step that crosses the threshold: with 0.02 s steps the timer falls from
    // 1.2 to 1.0 in about ten steps, the signal goes out, and later steps start at or below 1.0.
    if (old > TimeWithoutInteract && mTimer <= TimeWithoutInteract) {
        if (SignalPort != nullptr) SignalPort->Execute(std::move(mArgs));
        // A moved-from argument has no dependable content, and without a SignalPort it was not
        // moved at all, so it is cleared either way.
        mArgs = {};
    }
    if (std::fabs(mTimer) < Nodus::Math::FloatError) RemoveFixedUpdateFromList();
}

void ButtonModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    if (PressPort != nullptr)
        mPress = PressPort->HighLabel.Subscribe(
            [this](const Common::PortArgument& argument) { OnHighPressPort(argument); });
    mTrigger.Create(*this, *this);
}

void ButtonModel::OnManagedDisable() {
    mTrigger.Destroy(*this);
    mPress.Reset();
    Primary::OnManagedDisable();
}

void ButtonModel::Declare(ClassTable& table) {
    table.Class<ButtonModel, Common::PositionedModel>("ButtonModel")
        .Field("mColorGroup", &ButtonModel::mColorGroup)
        .Field("mLabel", &ButtonModel::mLabel)
        .Field("InteractionAnchor", &ButtonModel::InteractionAnchor)
        .Field("PressPort", &ButtonModel::PressPort)
        .Field("InteractOnPort", &ButtonModel::InteractOnPort)
        .Field("InteractOffPort", &ButtonModel::InteractOffPort)
        .Field("SignalPort", &ButtonModel::SignalPort)
        .Port("OnHighInteractOnPort", &ButtonModel::OnHighInteractOnPort)
        .Port("OnHighInteractOffPort", &ButtonModel::OnHighInteractOffPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
