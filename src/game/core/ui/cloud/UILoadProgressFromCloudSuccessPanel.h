#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/cloud/UIChoicePanel.h"

namespace Assets::Scripts::Core::UI {

// Tells that the cloud save is in: its button only goes on, and it stays until the level load that follows
// hides every panel. Esc does nothing.
class UILoadProgressFromCloudSuccessPanel : public UIMessageChoicePanel {
public:
    UILoadProgressFromCloudSuccessPanel()
        : UIMessageChoicePanel(UIChoiceReturn::Stay, UIChoice::Continue, UIChoice::None, true) {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
