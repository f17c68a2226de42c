/*
 * Opens the hub's start menu by handing its pause panel to the interface root, so the part has to
 * be registered with a root first; otherwise the call throws before anything is shown.
 */
#include "game/core/ui/game/UIHubLevelPart.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/pause/UIPausePanel.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core::UI {

void UIHubLevelPart::ShowStartMenu(Host::Object* sender) {
    if (Controller == nullptr)
        throw Nodus::InvalidOperationException("The hub interface is registered with no interface root.");
    Controller->Show(PausePanel, sender);
}

void UIHubLevelPart::Declare(ClassTable& table) {
    table.Class<UIHubLevelPart, UILevelPart>("UIHubLevelPart");
}

} // namespace Assets::Scripts::Core::UI
