#include "game/devtools/panels/UIDeveloperQuestsPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::DevTools {

void UIDeveloperQuestsPanel::Declare(ClassTable& table) {
    table.Class<UIDeveloperQuestsPanel, Core::UI::UIPanel>("UIDeveloperQuestsPanel");
}

} // namespace Assets::Scripts::DevTools
