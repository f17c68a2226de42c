#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/cloud/UIChoicePanel.h"

namespace Assets::Scripts::Core::UI {

// Shown while the account is deleted; Esc does nothing.
class UIDeleteAccountProcessPanel : public UIChoicePanel {
public:
    UIDeleteAccountProcessPanel() : UIChoicePanel(UIChoice::None, true) {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
