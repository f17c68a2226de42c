/*
 * Declares the dialog directly on UIChoicePanel, so it has no choice button field.
 */
#include "game/core/ui/cloud/UILoadFromCloudPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UILoadFromCloudPanel::Declare(ClassTable& table) {
    table.Class<UILoadFromCloudPanel, UIChoicePanel>("UILoadFromCloudPanel");
}

} // namespace Assets::Scripts::Core::UI
