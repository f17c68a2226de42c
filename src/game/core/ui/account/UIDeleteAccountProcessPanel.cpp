/*
 * Declares the panel with UIChoicePanel as its base and no fields of its own.
 */
#include "game/core/ui/account/UIDeleteAccountProcessPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UIDeleteAccountProcessPanel::Declare(ClassTable& table) {
    table.Class<UIDeleteAccountProcessPanel, UIChoicePanel>("UIDeleteAccountProcessPanel");
}

} // namespace Assets::Scripts::Core::UI
