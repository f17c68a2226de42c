#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/cloud/UIChoicePanel.h"

namespace Assets::Scripts::Core::UI {

// The warning before the progress is written to the cloud save; its cancelling controls return with
// themselves as userData.
class UISaveToCloudWarningPanel : public UIWarningChoicePanel {
public:
    UISaveToCloudWarningPanel() : UIWarningChoicePanel(UIChoiceReturn::WithClickedControl) {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
