#include "game/core/ui/menus/UIRateUsPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UIRateUsPanel::Declare(ClassTable& table) {
    table.Class<UIRateUsPanel, UIPanel>("UIRateUsPanel");
}

} // namespace Assets::Scripts::Core::UI
