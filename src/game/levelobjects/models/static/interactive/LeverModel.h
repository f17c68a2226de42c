/*
 * Declares the lever, its two timing constants and the states it reports. Position and motion are
 * kept apart: mState is where the lever is, mDesiredState where it is going, and mTimer how much
 * of the turn is left. The in-port handlers change these, listeners follow through OnChanged, and
 * the out-ports fire when a timed turn arrives.
 */
#pragma once

#include "game/levelobjects/models/common/IColorGroup.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/heromisc/IInteracting.h"
#include "game/levelobjects/models/heromisc/InteractionTrigger.h"
#include "nodus/base/Event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

// Off and On are positions. TurnOn and TurnOff are only passed to OnChanged when a turn begins and
// are never stored in mState, so code that polls State() sees the old position until the turn
// arrives.
enum class LeverState : std::int32_t {
    Off = 0,
    TurnOn = 1,
    On = 2,
    TurnOff = 3,
};

// A two-position switch: a turn takes 1.2 s, and the new position is reached and signalled after 1.0 s.
class LeverModel : public Common::Primary<Common::PositionedModel>,
                   public virtual Common::IInPorts,
                   public virtual Common::IOutPorts,
                   public virtual Common::IColorGroup,
                   public virtual HeroMisc::IInteractingObject {
public:
    static constexpr float TimeOfProcess = 1.0f;
    // Added to the end of the turn: the position is already final, but CanInteract still answers
    // false.
    static constexpr float TimeWithoutInteract = 0.2f;

    // A full turn on raises TurnOn at its start and On when the position is reached; a fast change
    // raises only the final value.
    Nodus::Event<LeverState> OnChanged;

    // Editor-set.
    Core::Gameplay::ColorGroup mColorGroup = Core::Gameplay::ColorGroup::Red;
    std::string mLabel;
    Host::Transform* InteractionAnchor = nullptr;
    Common::InPort* PressPort = nullptr;
    Common::InPort* TurnOnPort = nullptr;
    Common::InPort* TurnOffPort = nullptr;
    Common::InPort* FastOnPort = nullptr;
    Common::InPort* FastOffPort = nullptr;
    Common::InPort* InteractOnPort = nullptr;
    Common::InPort* InteractOffPort = nullptr;
    // Executed only when a timed turn ends in a new position, not by the fast handlers; null is
    // allowed.
    Common::OutPort* OnPort = nullptr;
    Common::OutPort* OffPort = nullptr;

    LeverState State() const { return mState; }
    // Seconds left of the turn: it starts at 1.2, the position changes at 0.2, and 0 means at
    // rest.
    float Timer() const { return mTimer; }

    Host::Transform* InteractionPoint() override { return InteractionAnchor; }
    Host::Transform* Transform() override { return &transform(); }
    bool CanInteract() override;
    Core::Gameplay::ColorGroup GetColorGroup() const override { return mColorGroup; }
    void SetColorGroup(Core::Gameplay::ColorGroup group) override;
    std::vector<Common::OutPort*> GetOutPorts() override { return {OnPort, OffPort}; }
    // Unset ports are returned as null entries, here and in GetOutPorts.
    std::vector<Common::InPort*> GetInPorts() override {
        return {PressPort, TurnOnPort, TurnOffPort, FastOnPort, FastOffPort, InteractOnPort, InteractOffPort};
    }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }

    // A press during a motion is ignored: it turns towards the position already desired.
    void OnHighPressPort();
    void OnHighTurnOnPort();
    void OnHighTurnOffPort();
    void OnHighFastTurnOnPort();
    void OnHighFastTurnOffPort();
    void OnHighInteractOnPort() { mInteract = true; }
    // Blocks only the hero's use through CanInteract; the press and turn signals still work, and a
    // turn under way goes on.
    void OnHighInteractOffPort() { mInteract = false; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void ManagedFixedUpdate() override;

    static void Declare(ClassTable& table);

private:
    HeroMisc::InteractionTrigger mTrigger;
    LeverState mState = LeverState::Off;
    // Differs from mState only during the first part of a turn, before the new position is
    // reached.
    LeverState mDesiredState = LeverState::Off;
    bool mInteract = true;
    float mTimer = 0.0f;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
