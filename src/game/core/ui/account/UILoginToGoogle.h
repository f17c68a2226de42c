#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/cloud/UIChoicePanel.h"

namespace Assets::Scripts::Core::UI {

// Shown while the player signs in; breaking off, by its button or Esc, returns and cancels.
class UILoginToGoogle : public UIChoicePanel {
public:
    // Template-set.
    UIButton* BreakBtn = nullptr;

    UILoginToGoogle() : UIChoicePanel(UIChoice::Cancel, false) {}

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
};

} // namespace Assets::Scripts::Core::UI
