/*
 * Declares the dialog directly on UIChoicePanel, with no fields and no button.
 */
#include "game/core/ui/cloud/UISaveToCloudPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UISaveToCloudPanel::Declare(ClassTable& table) {
    table.Class<UISaveToCloudPanel, UIChoicePanel>("UISaveToCloudPanel");
}

} // namespace Assets::Scripts::Core::UI
