#include "game/core/ui/levelselect/UILevelSelectorPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"

namespace Assets::Scripts::Core::UI {

void UILevelSelectorPanel::SelectLevelBtn_OnClick() {
    UILevelPart* part = LevelPart();
    if (part != nullptr && part->GamePanel != nullptr) part->GamePanel->LockInput(true);
    OnPlayBtnPressed.Raise();
    UIController* controller = Owner != nullptr ? Owner->Controller : nullptr;
    if (controller == nullptr) return;
    // Back to the play screen, which runs the level again; alone in the stack the panel only goes.
    if (controller->Top() == this && controller->Panels().size() > 1)
        controller->ReturnToPreviousPanel(this);
    else
        controller->Hide(this);
}

void UILevelSelectorPanel::Declare(ClassTable& table) {
    table.Class<UILevelSelectorPanel, UIHeroInteraction>("UILevelSelectorPanel");
}

} // namespace Assets::Scripts::Core::UI
