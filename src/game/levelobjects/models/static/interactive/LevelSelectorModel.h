#pragma once

#include "game/core/localization/ILocalizationSupport.h"
#include "game/core/progress/ProgressEnums.h"
#include "game/core/progress/ProgressEventType.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/heromisc/IInteracting.h"
#include "game/levelobjects/models/heromisc/IUIHeroInteraction.h"
#include "game/levelobjects/models/heromisc/InteractionTrigger.h"
#include "nodus/base/Event.h"
#include "nodus/base/GuidEx.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Assets::Scripts::Core::Gameplay {
class ILevelSelectorPanel;
}

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

// The hub's level terminal: the hero uses it to pick the level the hub door leads to. It keeps the access list
// of the game's levels and the selected level (remembered in progress once the player picks one), drives lamps
// and a caption through its out-ports, and offers its trigger only between its On and Off signals.
class LevelSelectorModel : public Common::Primary<Common::PositionedModel>,
                           public virtual Common::IInPorts,
                           public virtual Common::IOutPorts,
                           public virtual HeroMisc::IInteractingObject,
                           public virtual HeroMisc::IUIHeroInteraction,
                           public virtual Core::Localization::ILocalizationSupport {
public:
    using LevelAccess = std::pair<Nodus::GuidEx, Core::LevelAccessState>;

    // After ChangeSelectedLevel changed the selection.
    Nodus::Event<LevelSelectorModel*> OnDestinationChanged;
    // After every refresh of the access list.
    Nodus::Event<LevelSelectorModel*> OnAccessChanged;

    // Editor-set.
    std::string mLabel;
    Host::Transform* InteractionAnchor = nullptr;
    Common::InPort* EnablePort = nullptr;
    Common::InPort* DisablePort = nullptr;
    Common::OutPort* OnPort = nullptr;
    Common::OutPort* OffPort = nullptr;
    Common::OutPort* GreenPort = nullptr;
    Common::OutPort* RedPort = nullptr;
    Common::OutPort* TextPort = nullptr;
    Common::OutPort* WelcomePort = nullptr;
    Core::Gameplay::ILevelSelectorPanel* InteractionUITemplate = nullptr;
    Nodus::GuidEx SelectedLevelId;

    const std::vector<LevelAccess>& AccessStateOfLevels() const { return mAccessStateOfLevels; }

    // A panel made from the template, with this terminal as its selector.
    Core::Gameplay::ILentPanel* GetInteractionInterface(const void* sender) override;
    // Takes the panel back and destroys it.
    void ReturnInteractionInterface(Core::Gameplay::ILentPanel* panel) override;

    Nodus::Physics::PxBody* Trigger() const { return mTrigger.Body(); }

    Host::Transform* InteractionPoint() override { return InteractionAnchor; }
    Host::Transform* Transform() override { return &transform(); }
    bool CanInteract() override { return true; }
    // Sends the caption again, nothing else.
    void ChangeLocalization() override;
    std::vector<Common::OutPort*> GetOutPorts() override {
        return {OnPort, OffPort, GreenPort, RedPort, TextPort, WelcomePort};
    }
    std::vector<Common::InPort*> GetInPorts() override { return {EnablePort, DisablePort}; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }

    void OnHighOnPort() { mTrigger.Create(*this, *this); }
    void OnHighOffPort() { mTrigger.Destroy(*this); }

    // The player's pick: stored in progress, the outputs sent again, then OnDestinationChanged.
    void ChangeSelectedLevel(const Nodus::GuidEx& id);
    void UpdateLevelsAccess();

    static bool AreLevelsAvailable(const std::vector<LevelAccess>& levels);
    bool IsLevelAvailable(const std::vector<LevelAccess>& levels) const;
    // The part after the hyphen of "<3 characters>-<long name>", counted in UTF-16 code units; else "?!".
    static std::string GetLongName(std::string_view fullName);

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    void SetDefaultSelectLevel();
    void UpdateProtected();
    std::string Caption() const;
    void ProgressChanged(Nodus::GuidEx key, Core::ProgressEventType type);

    std::vector<LevelAccess> mAccessStateOfLevels;
    HeroMisc::InteractionTrigger mTrigger;
    Core::Gameplay::ILevelSelectorPanel* mUIInstance = nullptr;
    Nodus::Subscription mProgressChanged;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
