#include "game/core/ui/game/UILevelPart.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/UIDarknessEffect.h"
#include "game/core/ui/game/UIGameDialogPart.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/pause/UIPausePanel.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

Gameplay::IDialogLayer* UILevelPart::Dialogs() const {
    return GamePanel != nullptr ? GamePanel->DialogPart : nullptr;
}

Gameplay::IScreenFade* UILevelPart::ScreenFade() const {
    return GamePanel != nullptr ? GamePanel->DarknessEffect : nullptr;
}

void UILevelPart::Declare(ClassTable& table) {
    table.Class<UILevelPart, UIPart>("UILevelPart")
        .Field("GamePanel", &UILevelPart::GamePanel)
        .Field("PausePanel", &UILevelPart::PausePanel);
}

} // namespace Assets::Scripts::Core::UI
