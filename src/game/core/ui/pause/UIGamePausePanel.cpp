/*
 * Declares which of the button fields inherited from UIPauseChoicesPanel a play level's pause
 * takes from its template. ExitBtn is not among them; the click handling is all in the base, which
 * skips buttons left null.
 */
#include "game/core/ui/pause/UIGamePausePanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UIGamePausePanel::Declare(ClassTable& table) {
    table.Class<UIGamePausePanel, UIPauseChoicesPanel>("UIGamePausePanel")
        .Field("Background", &UIGamePausePanel::Background)
        .Field("CloseBtn", &UIGamePausePanel::CloseBtn)
        .Field("ReplayBtn", &UIGamePausePanel::ReplayBtn)
        .Field("HomeBtn", &UIGamePausePanel::HomeBtn)
        .Field("OpenSettingsMenuBtn", &UIGamePausePanel::OpenSettingsMenuBtn);
}

} // namespace Assets::Scripts::Core::UI
