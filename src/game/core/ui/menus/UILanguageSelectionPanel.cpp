#include "game/core/ui/menus/UILanguageSelectionPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UILanguageSelectionPanel::Declare(ClassTable& table) {
    table.Class<UILanguageSelectionPanel, UIPanel>("UILanguageSelectionPanel");
}

} // namespace Assets::Scripts::Core::UI
