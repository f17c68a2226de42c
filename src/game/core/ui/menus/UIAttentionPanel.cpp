#include "game/core/ui/menus/UIAttentionPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UIAttentionPanel::Declare(ClassTable& table) {
    table.Class<UIAttentionPanel, UIPanel>("UIAttentionPanel");
}

} // namespace Assets::Scripts::Core::UI
