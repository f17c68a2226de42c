/*
 * Picks the failure message by the running platform when the panel is created, and declares the
 * label and its three candidate ids.
 */
#include "game/core/ui/account/UILoginToGoogleFailedPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/ui/UIStaticTextLocalizator.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

// Other providers keep the content's id; the label shows the new text from its next redraw.
void UILoginToGoogleFailedPanel::OnCreated() {
    UIMessageChoicePanel::OnCreated();
    // Checked after the base call, so a panel without the label still gets its base setup.
    if (Message == nullptr) return;
    switch (ApplicationController::GetPlatform()) {
    case Storage::Provider::Google:
        // Google and GooglePlay are separate platforms here, each with its own id. Only the id is
        // assigned; SetText would also redraw the label at once.
        Message->Id = Message_Google;
        break;
    case Storage::Provider::GooglePlay:
        Message->Id = Message_GooglePlay;
        break;
    case Storage::Provider::Apple:
        Message->Id = Message_Apple;
        break;
    default:
        break;
    }
}

void UILoginToGoogleFailedPanel::Declare(ClassTable& table) {
    table.Class<UILoginToGoogleFailedPanel, UIMessageChoicePanel>("UILoginToGoogleFailedPanel")
        .Field("Message", &UILoginToGoogleFailedPanel::Message)
        .Field("Message_Google", &UILoginToGoogleFailedPanel::Message_Google)
        .Field("Message_GooglePlay", &UILoginToGoogleFailedPanel::Message_GooglePlay)
        .Field("Message_Apple", &UILoginToGoogleFailedPanel::Message_Apple);
}

} // namespace Assets::Scripts::Core::UI
