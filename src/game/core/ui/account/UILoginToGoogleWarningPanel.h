#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/cloud/UIChoicePanel.h"
#include "host/core/Fwd.h"
#include "nodus/base/GuidEx.h"

namespace Assets::Scripts::Core::UI {

class UIStaticTextLocalizator;

// The warning before signing in, its confirm button dressed for the running platform's account provider;
// its cancelling controls return with the dialog as userData.
class UILoginToGoogleWarningPanel : public UIWarningChoicePanel {
public:
    // Template-set.
    Host::Image* ConfirmBtnImg = nullptr;
    Host::Image* ConfirmBtnIconImg = nullptr;
    Host::Sprite* ConfirmBtnIcon_Google = nullptr;
    Host::Sprite* ConfirmBtnIcon_GooglePlay = nullptr;
    Host::Sprite* ConfirmBtnIcon_Apple = nullptr;
    UIStaticTextLocalizator* Message = nullptr;
    Nodus::GuidEx Message_Google;
    Nodus::GuidEx Message_GooglePlay;
    Nodus::GuidEx Message_Apple;

    UILoginToGoogleWarningPanel() : UIWarningChoicePanel(UIChoiceReturn::WithDialog) {}

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
};

} // namespace Assets::Scripts::Core::UI
