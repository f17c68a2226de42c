#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/cloud/UIChoicePanel.h"

namespace Assets::Scripts::Core::UI {

// Tells how deleting the account ended, one instance for each ending: its button and Esc both go on.
class UIDeleteAccountResultPanel : public UIMessageChoicePanel {
public:
    UIDeleteAccountResultPanel()
        : UIMessageChoicePanel(UIChoiceReturn::Plain, UIChoice::Continue, UIChoice::Continue, false) {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
