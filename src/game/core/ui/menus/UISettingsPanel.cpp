#include "game/core/ui/menus/UISettingsPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UISettingsPanel::Declare(ClassTable& table) {
    table.Class<UISettingsPanel, UIPanel>("UISettingsPanel");
}

} // namespace Assets::Scripts::Core::UI
