#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/cloud/UIChoicePanel.h"

namespace Assets::Scripts::Core::UI {

// Asks the player before a remote tool's debug mode On is put in force; its cancelling controls return.
class UIRemoteDebugWarningPanel : public UIWarningChoicePanel {
public:
    UIRemoteDebugWarningPanel() : UIWarningChoicePanel(UIChoiceReturn::Plain) {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
