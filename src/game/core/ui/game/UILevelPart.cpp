#include "game/core/ui/game/UILevelPart.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UILevelPart::Declare(ClassTable& table) {
    table.Class<UILevelPart, UIPart>("UILevelPart")
        .Field("GamePanel", &UILevelPart::GamePanel)
        .Field("PausePanel", &UILevelPart::PausePanel);
}

} // namespace Assets::Scripts::Core::UI
