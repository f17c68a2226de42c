/*
 * Declares the inherited button fields that the hub's pause takes from its template, without
 * ReplayBtn and HomeBtn. Their actions are wired in UIPauseChoicesPanel::OnCreated, so offering
 * another button starts with a field here.
 */
#include "game/core/ui/pause/UIHubLevelPausePanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UIHubLevelPausePanel::Declare(ClassTable& table) {
    table.Class<UIHubLevelPausePanel, UIPauseChoicesPanel>("UIHubLevelPausePanel")
        .Field("Background", &UIHubLevelPausePanel::Background)
        .Field("CloseBtn", &UIHubLevelPausePanel::CloseBtn)
        .Field("OpenSettingsMenuBtn", &UIHubLevelPausePanel::OpenSettingsMenuBtn)
        .Field("ExitBtn", &UIHubLevelPausePanel::ExitBtn);
}

} // namespace Assets::Scripts::Core::UI
