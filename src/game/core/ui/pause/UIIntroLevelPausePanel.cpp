/*
 * Declares the inherited button fields that an intro level's pause takes from its template: replay
 * and exit are both offered, HomeBtn is not. UIPauseChoicesPanel::OnCreated does the wiring and
 * passes over a button that is null.
 */
#include "game/core/ui/pause/UIIntroLevelPausePanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UIIntroLevelPausePanel::Declare(ClassTable& table) {
    table.Class<UIIntroLevelPausePanel, UIPauseChoicesPanel>("UIIntroLevelPausePanel")
        .Field("Background", &UIIntroLevelPausePanel::Background)
        .Field("CloseBtn", &UIIntroLevelPausePanel::CloseBtn)
        .Field("ReplayBtn", &UIIntroLevelPausePanel::ReplayBtn)
        .Field("OpenSettingsMenuBtn", &UIIntroLevelPausePanel::OpenSettingsMenuBtn)
        .Field("ExitBtn", &UIIntroLevelPausePanel::ExitBtn);
}

} // namespace Assets::Scripts::Core::UI
