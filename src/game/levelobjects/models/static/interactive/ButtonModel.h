/*
 * Declares the button's timing, ports and hero interface around a single timer. A press through
 * OnHighPressPort starts it, ManagedFixedUpdate runs it down and CanInteract reads it, so the
 * timer alone tells whether the button is idle, waiting to signal or cooling down. The interact
 * flag is separate: its two handlers change only what CanInteract answers and leave a running
 * press alone.
 */
#pragma once

#include "game/levelobjects/models/common/IColorGroup.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/common/ports/PortArgument.h"
#include "game/levelobjects/models/heromisc/IInteracting.h"
#include "game/levelobjects/models/heromisc/InteractionTrigger.h"
#include "nodus/base/Event.h"

#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

// A wall button: each press sends one signal 0.2 s later, and the button is busy for 1.2 s. The hero presses
// it through its timed use; other objects press it through its in-port.
class ButtonModel : public Common::Primary<Common::PositionedModel>,
                    public virtual Common::IInPorts,
                    public virtual Common::IOutPorts,
                    public virtual Common::IColorGroup,
                    public virtual HeroMisc::IInteractingObject {
public:
    // The first part of the countdown: the timer starts at 0.2 + 1.0 = 1.2, and the signal is due
    // once it has dropped to 1.0.
    static constexpr float TimeOfProcess = 0.2f;
    static constexpr float TimeWithoutInteract = 1.0f;

    // Raised at the press itself, before the signal goes out, with the timer already set.
    Nodus::Event<ButtonModel*> OnButtonPressed;

    // Editor-set.
    Core::Gameplay::ColorGroup mColorGroup = Core::Gameplay::ColorGroup::Red;
    std::string mLabel;
    Host::Transform* InteractionAnchor = nullptr;
    Common::InPort* PressPort = nullptr;
    Common::InPort* InteractOnPort = nullptr;
    Common::InPort* InteractOffPort = nullptr;
    // May be null: the press then runs its full time and sends nothing.
    Common::OutPort* SignalPort = nullptr;

    float Timer() const { return mTimer; }
    bool Interact() const { return mInteract; }
    Nodus::Physics::PxBody* Trigger() const { return mTrigger.Body(); }

    Host::Transform* InteractionPoint() override { return InteractionAnchor; }
    Host::Transform* Transform() override { return &transform(); }
    // Idle and accepting the hero.
    bool CanInteract() override;
    Core::Gameplay::ColorGroup GetColorGroup() const override { return mColorGroup; }
    void SetColorGroup(Core::Gameplay::ColorGroup group) override;
    std::vector<Common::OutPort*> GetOutPorts() override { return {SignalPort}; }
    // An unset port stays in the list as null, so the order Press, InteractOn, InteractOff holds.
    std::vector<Common::InPort*> GetInPorts() override { return {PressPort, InteractOnPort, InteractOffPort}; }
    const std::string& GetLabel() const override { return mLabel; }
    // Unlike SetColorGroup, this does not rebuild dependencies.
    void SetLabel(const std::string& label) override { mLabel = label; }

    // A press while busy restarts the timer and replaces the pending argument.
    void OnHighPressPort(const Common::PortArgument& argument);
    void OnHighInteractOnPort() { mInteract = true; }
    void OnHighInteractOffPort() { mInteract = false; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void ManagedFixedUpdate() override;

    static void Declare(ClassTable& table);

private:
    HeroMisc::InteractionTrigger mTrigger;
    // Seconds left, from 1.2 down to 0: above 1.0 a signal is pending, at 0 the button is idle.
    float mTimer = 0.0f;
    bool mInteract = true;
    Common::PortArgument mArgs;
    Nodus::Subscription mPress;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
