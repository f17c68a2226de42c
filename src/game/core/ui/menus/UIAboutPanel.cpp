#include "game/core/ui/menus/UIAboutPanel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UIAboutPanel::Declare(ClassTable& table) {
    table.Class<UIAboutPanel, UIPanel>("UIAboutPanel");
}

} // namespace Assets::Scripts::Core::UI
