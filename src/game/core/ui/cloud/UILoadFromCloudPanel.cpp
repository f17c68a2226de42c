#include "game/core/ui/cloud/UILoadFromCloudPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UILoadFromCloudPanel::Declare(ClassTable& table) {
    table.Class<UILoadFromCloudPanel, UIPanel>("UILoadFromCloudPanel");
}

} // namespace Assets::Scripts::Core::UI
