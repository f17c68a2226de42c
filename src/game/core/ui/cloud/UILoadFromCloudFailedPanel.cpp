/*
 * Declares the dialog on UIMessageChoicePanel with no fields of its own; the base already declares
 * ConfirmBtn.
 */
#include "game/core/ui/cloud/UILoadFromCloudFailedPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UILoadFromCloudFailedPanel::Declare(ClassTable& table) {
    table.Class<UILoadFromCloudFailedPanel, UIMessageChoicePanel>("UILoadFromCloudFailedPanel");
}

} // namespace Assets::Scripts::Core::UI
