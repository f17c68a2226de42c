#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/cloud/UIChoicePanel.h"

namespace Assets::Scripts::Core::UI {

// Shown while the progress is written to the cloud save; Esc only takes it away.
class UISaveToCloudPanel : public UIChoicePanel {
public:
    UISaveToCloudPanel() : UIChoicePanel(UIChoice::None, false) {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
