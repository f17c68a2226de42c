#include "game/core/ui/game/UIGamePanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UIGamePanel::Declare(ClassTable& table) {
    table.Class<UIGamePanel, UIPanel>("UIGamePanel");
}

} // namespace Assets::Scripts::Core::UI
