#include "game/core/ui/game/UIGamePanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/game/UIGameInputPart.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UIGamePanel::Declare(ClassTable& table) {
    table.Class<UIGamePanel, UIPanel>("UIGamePanel").Field("InputPart", &UIGamePanel::InputPart);
}

} // namespace Assets::Scripts::Core::UI
