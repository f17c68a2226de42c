#pragma once

#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/heromisc/IInteracting.h"
#include "game/levelobjects/models/heromisc/IUIHeroInteraction.h"
#include "game/levelobjects/models/heromisc/InteractionTrigger.h"
#include "nodus/base/GuidEx.h"

#include <string>
#include <vector>

namespace Assets::Scripts::Core::UI {
class UILevelSelectorPanel;
}

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

// The hub's level terminal: the hero uses it to pick the level the hub door leads to. It offers its trigger
// only between its On and Off signals; the level list, its lamps and its panel come with the hub's screens.
class LevelSelectorModel : public Common::Primary<Common::PositionedModel>,
                           public virtual Common::IInPorts,
                           public virtual Common::IOutPorts,
                           public virtual HeroMisc::IInteractingObject,
                           public virtual HeroMisc::IUIHeroInteraction {
public:
    // Editor-set.
    std::string mLabel;
    Host::Transform* InteractionAnchor = nullptr;
    Common::InPort* EnablePort = nullptr;
    Common::InPort* DisablePort = nullptr;
    Common::OutPort* WelcomePort = nullptr;
    Core::UI::UILevelSelectorPanel* InteractionUITemplate = nullptr;
    Nodus::GuidEx SelectedLevelId;

    // A panel made from the template, with this terminal as its selector.
    Core::UI::UIHeroInteraction* GetInteractionInterface(const void* sender) override;
    // Takes the panel back and destroys it.
    void ReturnInteractionInterface(Core::UI::UIHeroInteraction* panel) override;

    Nodus::Physics::PxBody* Trigger() const { return mTrigger.Body(); }

    Host::Transform* InteractionPoint() override { return InteractionAnchor; }
    Host::Transform* Transform() override { return &transform(); }
    bool CanInteract() override { return true; }
    std::vector<Common::OutPort*> GetOutPorts() override { return {WelcomePort}; }
    std::vector<Common::InPort*> GetInPorts() override { return {EnablePort, DisablePort}; }
    std::string GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }

    void OnHighOnPort() { mTrigger.Create(*this, *this); }
    void OnHighOffPort() { mTrigger.Destroy(*this); }

    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    HeroMisc::InteractionTrigger mTrigger;
    Core::UI::UILevelSelectorPanel* mUIInstance = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
