/*
 * Registers the remote debug warning with its choice panel base and no fields of its own.
 */
#include "game/core/ui/menus/UIRemoteDebugWarningPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UIRemoteDebugWarningPanel::Declare(ClassTable& table) {
    table.Class<UIRemoteDebugWarningPanel, UIWarningChoicePanel>("UIRemoteDebugWarningPanel");
}

} // namespace Assets::Scripts::Core::UI
