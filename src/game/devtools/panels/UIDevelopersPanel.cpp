#include "game/devtools/panels/UIDevelopersPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::DevTools {

void UIDevelopersPanel::Declare(ClassTable& table) {
    table.Class<UIDevelopersPanel, Core::UI::UIPanel>("UIDevelopersPanel");
}

} // namespace Assets::Scripts::DevTools
