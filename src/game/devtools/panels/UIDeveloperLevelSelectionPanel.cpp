#include "game/devtools/panels/UIDeveloperLevelSelectionPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::DevTools {

void UIDeveloperLevelSelectionPanel::Declare(ClassTable& table) {
    table.Class<UIDeveloperLevelSelectionPanel, Core::UI::UIPanel>("UIDeveloperLevelSelectionPanel");
}

} // namespace Assets::Scripts::DevTools
