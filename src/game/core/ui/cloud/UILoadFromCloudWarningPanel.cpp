/*
 * Declares the dialog on UIWarningChoicePanel, whose declaration already holds the background and
 * the three buttons.
 */
#include "game/core/ui/cloud/UILoadFromCloudWarningPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UILoadFromCloudWarningPanel::Declare(ClassTable& table) {
    table.Class<UILoadFromCloudWarningPanel, UIWarningChoicePanel>("UILoadFromCloudWarningPanel");
}

} // namespace Assets::Scripts::Core::UI
