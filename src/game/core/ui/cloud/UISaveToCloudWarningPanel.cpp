/*
 * Declares the dialog on UIWarningChoicePanel; the control fields are the base's, none are added.
 */
#include "game/core/ui/cloud/UISaveToCloudWarningPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UISaveToCloudWarningPanel::Declare(ClassTable& table) {
    table.Class<UISaveToCloudWarningPanel, UIWarningChoicePanel>("UISaveToCloudWarningPanel");
}

} // namespace Assets::Scripts::Core::UI
