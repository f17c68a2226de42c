/*
 * Enters the panel in the class table under UIWarningChoicePanel, adding no fields of its own.
 */
#include "game/core/ui/account/UIDeleteAccountWarningPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UIDeleteAccountWarningPanel::Declare(ClassTable& table) {
    table.Class<UIDeleteAccountWarningPanel, UIWarningChoicePanel>("UIDeleteAccountWarningPanel");
}

} // namespace Assets::Scripts::Core::UI
