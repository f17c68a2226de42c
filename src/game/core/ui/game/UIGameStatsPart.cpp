#include "game/core/ui/game/UIGameStatsPart.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"

namespace Assets::Scripts::Core::UI {

void UIGameStatsPart::ChangeViewMode(UIGamePanel_ViewMode mode) {
    if (TimerPanel != nullptr && mode == UIGamePanel_ViewMode::Normal) TimerPanel->SetActive(true);
}

bool UIGameStatsPart::Visibility() const {
    return sceneObject().activeSelf();
}

void UIGameStatsPart::Visibility(bool visible) {
    sceneObject().SetActive(visible);
}

void UIGameStatsPart::Declare(ClassTable& table) {
    table.Class<UIGameStatsPart>("UIGameStatsPart").Field("TimerPanel", &UIGameStatsPart::TimerPanel);
}

} // namespace Assets::Scripts::Core::UI
