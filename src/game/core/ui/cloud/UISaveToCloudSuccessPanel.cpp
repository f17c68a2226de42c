/*
 * Declares the dialog on UIMessageChoicePanel, adding nothing to the base's single button field.
 */
#include "game/core/ui/cloud/UISaveToCloudSuccessPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UISaveToCloudSuccessPanel::Declare(ClassTable& table) {
    table.Class<UISaveToCloudSuccessPanel, UIMessageChoicePanel>("UISaveToCloudSuccessPanel");
}

} // namespace Assets::Scripts::Core::UI
