#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/cloud/UIChoicePanel.h"

namespace Assets::Scripts::Core::UI {

// Tells that the cloud save could not be written: its button goes on, Esc cancels.
class UISaveToCloudFailedPanel : public UIMessageChoicePanel {
public:
    UISaveToCloudFailedPanel()
        : UIMessageChoicePanel(UIChoiceReturn::Plain, UIChoice::Continue, UIChoice::Cancel, false) {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
