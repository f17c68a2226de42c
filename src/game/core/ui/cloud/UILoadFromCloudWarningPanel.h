#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/cloud/UIChoicePanel.h"

namespace Assets::Scripts::Core::UI {

// The warning before the progress is replaced by the cloud save's; its cancelling controls return with
// the dialog as userData.
class UILoadFromCloudWarningPanel : public UIWarningChoicePanel {
public:
    UILoadFromCloudWarningPanel() : UIWarningChoicePanel(UIChoiceReturn::WithDialog) {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
