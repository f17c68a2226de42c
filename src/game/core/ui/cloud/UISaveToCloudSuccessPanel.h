#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/cloud/UIChoicePanel.h"

namespace Assets::Scripts::Core::UI {

// Tells that the progress is in the cloud save: its button and Esc both go on.
class UISaveToCloudSuccessPanel : public UIMessageChoicePanel {
public:
    UISaveToCloudSuccessPanel()
        : UIMessageChoicePanel(UIChoiceReturn::Plain, UIChoice::Continue, UIChoice::Continue, false) {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
