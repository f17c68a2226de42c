#include "game/core/ui/menus/UIStartupPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UIStartupPanel::Declare(ClassTable& table) {
    table.Class<UIStartupPanel, UIPausePanel>("UIStartupPanel");
}

} // namespace Assets::Scripts::Core::UI
