#include "game/core/ui/comics/UIIntroComicsPausePanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UIIntroComicsPausePanel::OnCreated() {
    UIPausePanel::OnCreated();
    ReturnOnClick(Background);
    ReturnOnClick(CloseBtn);
    OpenSettingsOnClick(OpenSettingsMenuBtn);
    QuitOnClick(ExitBtn);
}

void UIIntroComicsPausePanel::Declare(ClassTable& table) {
    table.Class<UIIntroComicsPausePanel, UIPausePanel>("UIIntroComicsPausePanel")
        .Field("Background", &UIIntroComicsPausePanel::Background)
        .Field("CloseBtn", &UIIntroComicsPausePanel::CloseBtn)
        .Field("OpenSettingsMenuBtn", &UIIntroComicsPausePanel::OpenSettingsMenuBtn)
        .Field("ExitBtn", &UIIntroComicsPausePanel::ExitBtn);
}

} // namespace Assets::Scripts::Core::UI
