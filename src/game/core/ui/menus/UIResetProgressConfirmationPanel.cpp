#include "game/core/ui/menus/UIResetProgressConfirmationPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UIResetProgressConfirmationPanel::Declare(ClassTable& table) {
    table.Class<UIResetProgressConfirmationPanel, UIPanel>("UIResetProgressConfirmationPanel");
}

} // namespace Assets::Scripts::Core::UI
