#include "game/core/ui/UIUpdateVersionPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UIUpdateVersionPanel::Declare(ClassTable& table) {
    table.Class<UIUpdateVersionPanel, UIPanel>("UIUpdateVersionPanel");
}

} // namespace Assets::Scripts::Core::UI
