/*
 * Declares an interaction spot that is mostly data: an anchor, a label, three ports and one flag.
 * The in-port handlers write the flag and CanInteract reads it, so whoever offers the interaction
 * has to ask each time instead of keeping the answer. The trigger is created and destroyed with
 * enabling and does not follow the flag.
 */
#pragma once

#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/heromisc/IInteracting.h"
#include "game/levelobjects/models/heromisc/InteractionTrigger.h"
#include "game/levelobjects/models/mobs/IStatic.h"

#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

// An interaction spot: the hero's use of it raises its out-port; its in-ports switch the use on and off.
class InteractionWithSomethingModel : public Common::Primary<Common::PositionedModel>,
                                      public virtual Common::IInPorts,
                                      public virtual Common::IOutPorts,
                                      public virtual HeroMisc::IInteractingObject,
                                      public Mobs::IStatic {
public:
    // Editor-set.
    Common::InPort* InteractOnPort = nullptr;
    Common::InPort* InteractOffPort = nullptr;
    // The methods of this class only hand this port out through GetOutPorts; none of them executes
    // it.
    Common::OutPort* OutPort = nullptr;
    std::string mLabel;
    Host::Transform* InteractionAnchor = nullptr;

    Host::Transform* InteractionPoint() override { return InteractionAnchor; }
    Host::Transform* Transform() override { return &transform(); }
    bool CanInteract() override { return mInteract; }
    // The list has a fixed length, so a port left unset in the editor appears in it as a null
    // pointer.
    std::vector<Common::OutPort*> GetOutPorts() override { return {OutPort}; }
    std::vector<Common::InPort*> GetInPorts() override { return {InteractOnPort, InteractOffPort}; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }

    void OnHighInteractOnPort() { mInteract = true; }
    // The trigger stays in place; from here on CanInteract answers false until the on signal
    // comes.
    void OnHighInteractOffPort() { mInteract = false; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    HeroMisc::InteractionTrigger mTrigger;
    // Enabling and disabling do not reset it: a spot switched off stays off after it is disabled
    // and enabled again.
    bool mInteract = true;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
