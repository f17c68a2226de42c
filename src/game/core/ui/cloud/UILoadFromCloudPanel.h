#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/cloud/UIChoicePanel.h"

namespace Assets::Scripts::Core::UI {

// Shown while the cloud save is read; Esc only takes it away.
class UILoadFromCloudPanel : public UIChoicePanel {
public:
    UILoadFromCloudPanel() : UIChoicePanel(UIChoice::None, false) {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
