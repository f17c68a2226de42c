#pragma once

#include "game/levelobjects/models/common/IColorGroup.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/heromisc/IInteracting.h"
#include "game/levelobjects/models/heromisc/InteractionTrigger.h"
#include "game/levelobjects/models/portals/IPortal.h"
#include "nodus/base/Event.h"
#include "nodus/base/GuidEx.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Portals {

enum class PortalStates : std::int32_t {
    Closed = 0,
    Opening = 1,
    Opened = 2,
    Closing = 3,
};

// What the level routes name a door by.
class IDoorId {
public:
    virtual ~IDoorId() = default;

    virtual const Nodus::GuidEx& GetDoorId() const = 0;
    virtual void SetDoorId(const Nodus::GuidEx& id) = 0;
};

// A stand-alone door the hero walks into and out of: a one-second stroke of its own, an interaction trigger
// while open, a switch for its use, a lamp, and a Welcome signal that pulls the hero at it in.
class DoorModelEx : public Common::Primary<Common::PositionedModel>,
                    public virtual HeroMisc::IInteractingObject,
                    public virtual Common::IColorGroup,
                    public virtual Common::IOutPorts,
                    public virtual Common::IInPorts,
                    public virtual IPortal,
                    public virtual IDoorId {
public:
    Nodus::Event<bool> OnLampStateChanged;
    Nodus::Event<PortalStates, float> OnChangedState;
    Nodus::Event<float> OnChangingPosition;

    // Editor-set.
    Common::InPort* OpenPort = nullptr;
    Common::InPort* ClosePort = nullptr;
    Common::InPort* FastOpenPort = nullptr;
    Common::InPort* FastClosePort = nullptr;
    Common::InPort* OnLampPort = nullptr;
    Common::InPort* OffLampPort = nullptr;
    Common::InPort* OnInteractPort = nullptr;
    Common::InPort* OffInteractPort = nullptr;
    Common::InPort* WelcomePort = nullptr;
    Common::OutPort* OpenedPort = nullptr;
    Common::OutPort* ClosedPort = nullptr;
    Common::OutPort* NotClosedPort = nullptr;
    Common::OutPort* NotOpenedPort = nullptr;
    Common::OutPort* WentInPort = nullptr;
    Common::OutPort* WentOutPort = nullptr;
    Host::Transform* InteractionAnchor = nullptr;
    Core::Gameplay::ColorGroup mColorGroup = Core::Gameplay::ColorGroup::Red;
    std::string mLabel;
    // The door's id, at which a level can be entered; empty for a door nobody names.
    Nodus::GuidEx mDoorId;

    PortalStates State() const { return mStates; }
    // Setting a new state runs its change; the same state does nothing.
    void SetState(PortalStates state);
    float Condition() const { return mCondition; }
    bool Interact() const { return mInteract; }
    Nodus::Physics::PxBody* Trigger() const { return mTrigger.Body(); }

    Host::Transform* InteractionPoint() override { return InteractionAnchor; }
    Host::Transform* Transform() override { return &transform(); }
    // Open, and its use allowed.
    bool CanInteract() override { return mStates == PortalStates::Opened && mInteract; }
    Core::Gameplay::ColorGroup GetColorGroup() const override { return mColorGroup; }
    void SetColorGroup(Core::Gameplay::ColorGroup group) override;
    std::vector<Common::OutPort*> GetOutPorts() override {
        return {OpenedPort, ClosedPort, NotClosedPort, NotOpenedPort, WentInPort, WentOutPort};
    }
    std::vector<Common::InPort*> GetInPorts() override {
        return {OpenPort, ClosePort, FastOpenPort, FastClosePort, OnLampPort, OffLampPort,
                WelcomePort, OnInteractPort, OffInteractPort};
    }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    const Nodus::GuidEx& GetDoorId() const override { return mDoorId; }
    void SetDoorId(const Nodus::GuidEx& id) override { mDoorId = id; }
    // A door placed without an id gets a new random one.
    void FirstInitializationInEditor();

    void OnHighOpenPort();
    void OnHighClosePort();
    void OnHighFastOpenPort();
    void OnHighFastClosePort();
    void OnHighOnLampPort() { OnLampStateChanged.Raise(true); }
    void OnHighOffLampPort() { OnLampStateChanged.Raise(false); }
    void OnHighOnInteractPort() { mInteract = true; }
    void OnHighOffInteractPort() { mInteract = false; }
    // Pulls in whatever is pulled in by doors inside the door's box grown by 0.1, whatever the door's state.
    void OnHighWelcomePort();

    void Binding() override;
    void OnManagedDisable() override;
    void ManagedFixedUpdate() override;

    static void Declare(ClassTable& table);

private:
    HeroMisc::InteractionTrigger mTrigger;
    float mCondition = 0.0f;
    PortalStates mStates = PortalStates::Closed;
    bool mInteract = true;
};

} // namespace Assets::Scripts::LevelObjects::Models::Portals
