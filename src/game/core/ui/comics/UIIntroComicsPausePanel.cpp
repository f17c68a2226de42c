#include "game/core/ui/comics/UIIntroComicsPausePanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UIIntroComicsPausePanel::Declare(ClassTable& table) {
    table.Class<UIIntroComicsPausePanel, UIPauseChoicesPanel>("UIIntroComicsPausePanel")
        .Field("Background", &UIIntroComicsPausePanel::Background)
        .Field("CloseBtn", &UIIntroComicsPausePanel::CloseBtn)
        .Field("OpenSettingsMenuBtn", &UIIntroComicsPausePanel::OpenSettingsMenuBtn)
        .Field("ExitBtn", &UIIntroComicsPausePanel::ExitBtn);
}

} // namespace Assets::Scripts::Core::UI
