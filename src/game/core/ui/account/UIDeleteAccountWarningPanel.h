#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/cloud/UIChoicePanel.h"

namespace Assets::Scripts::Core::UI {

// The warning before the account is deleted; its cancelling controls return with themselves as userData.
class UIDeleteAccountWarningPanel : public UIWarningChoicePanel {
public:
    UIDeleteAccountWarningPanel() : UIWarningChoicePanel(UIChoiceReturn::WithClickedControl) {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
