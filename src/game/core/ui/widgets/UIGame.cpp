/*
 * Switches the game screen through its root object and does nothing while that is null. The pause
 * button is only registered as a field; Show and Hide leave it alone.
 */
#include "game/core/ui/widgets/UIGame.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/UIButton.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/ui/Text.h"

namespace Assets::Scripts::Core::UI {

void UIGame::Show() {
    if (Root != nullptr) Root->SetActive(true);
}

void UIGame::Hide() {
    if (Root != nullptr) Root->SetActive(false);
}

void UIGame::Declare(ClassTable& table) {
    table.Class<UIGame>("UIGame")
        .Field("Root", &UIGame::Root)
        .Field("PauseBtn", &UIGame::PauseBtn);
}

} // namespace Assets::Scripts::Core::UI
