/*
 * Asks for confirmation before wiping the saved game. The background, close and cancel controls
 * only return to the previous panel, while confirm clears the data and loads the intro comics
 * level.
 */
#include "game/core/ui/menus/UIResetProgressConfirmationPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/CMDefinesProgress.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/menus/ReturnControls.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UIResetProgressConfirmationPanel::OnCreated() {
    UIPanel::OnCreated();
    ReturnOnClick(*this, {Background, CloseBtn, CancelBtn});
    // The level load hides every panel, this one with them.
    if (ConfirmBtn != nullptr)
        ConfirmBtn->OnClick.Add([](UIControl*) {
            ApplicationController* application = ApplicationController::Instance();
            // Without an application controller the click changes nothing, so the progress stays
            // and the panel remains open.
            if (application == nullptr) return;
            // The save is cleared before the load is requested, so the level starts loading after
            // the old progress has been dropped.
            application->ClearSavedGameData();
            Host::Task<void> load = application->LoadLevel(CMDefines::Progress::IntroComics::ComicsLevelId);
        });
}

void UIResetProgressConfirmationPanel::Declare(ClassTable& table) {
    table.Class<UIResetProgressConfirmationPanel, UIPanel>("UIResetProgressConfirmationPanel")
        .Field("Background", &UIResetProgressConfirmationPanel::Background)
        .Field("CloseBtn", &UIResetProgressConfirmationPanel::CloseBtn)
        .Field("CancelBtn", &UIResetProgressConfirmationPanel::CancelBtn)
        .Field("ConfirmBtn", &UIResetProgressConfirmationPanel::ConfirmBtn);
}

} // namespace Assets::Scripts::Core::UI
