#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/cloud/UIChoicePanel.h"

namespace Assets::Scripts::Core::UI {

// Tells that the cloud save could not be read: its button goes on; Esc does nothing.
class UILoadFromCloudFailedPanel : public UIMessageChoicePanel {
public:
    UILoadFromCloudFailedPanel()
        : UIMessageChoicePanel(UIChoiceReturn::Plain, UIChoice::Continue, UIChoice::None, true) {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
