/*
 * Enters the panel in the class table under UIMessageChoicePanel, adding no fields of its own.
 */
#include "game/core/ui/account/UIDeleteAccountResultPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UIDeleteAccountResultPanel::Declare(ClassTable& table) {
    table.Class<UIDeleteAccountResultPanel, UIMessageChoicePanel>("UIDeleteAccountResultPanel");
}

} // namespace Assets::Scripts::Core::UI
