/*
 * Declares the dialog on UIMessageChoicePanel; its button field comes from that base's
 * declaration.
 */
#include "game/core/ui/cloud/UISaveToCloudFailedPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UISaveToCloudFailedPanel::Declare(ClassTable& table) {
    table.Class<UISaveToCloudFailedPanel, UIMessageChoicePanel>("UISaveToCloudFailedPanel");
}

} // namespace Assets::Scripts::Core::UI
