/*
 * Fills the label of an error panel and switches the panel's object. The two are independent:
 * ShowMessage does not make the panel visible, so a caller that wants it seen must also call
 * SetActive(true).
 */
#include "game/core/ui/widgets/UILeaderBoardErrorPanel.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/ui/Text.h"

namespace Assets::Scripts::Core::UI {

void UILeaderBoardErrorPanel::ShowMessage(const std::string& text) {
    if (ErrorLabel != nullptr) ErrorLabel->text = text;
}

void UILeaderBoardErrorPanel::SetActive(bool value) {
    sceneObject().SetActive(value);
}

void UILeaderBoardErrorPanel::Declare(ClassTable& table) {
    table.Class<UILeaderBoardErrorPanel>("UILeaderBoardErrorPanel")
        .Field("ErrorLabel", &UILeaderBoardErrorPanel::ErrorLabel);
}

} // namespace Assets::Scripts::Core::UI
