/*
 * Wires the panel's controls and dresses its store button once, at creation. Background, close
 * button and store button all end in ReturnToPrevious, which reaches the interface root through
 * the owning part; the store button calls UpdateGameInStore first. The platform picks an icon and
 * a label id, and what it leaves null decides what is hidden or kept.
 */
#include "game/core/ui/UIUpdateVersionPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/UIStaticTextLocalizator.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"

namespace Assets::Scripts::Core::UI {

// Does nothing while the panel has no part or the part has no interface root, so a click then
// leaves the panel as it is.
void UIUpdateVersionPanel::ReturnToPrevious() {
    const UIPart* owner = GetOwner();
    if (owner != nullptr && owner->Controller != nullptr) owner->Controller->ReturnToPreviousPanel();
}

// The label takes its new id only: it shows the text from its own creation on.
void UIUpdateVersionPanel::OnCreated() {
    UIPanel::OnCreated();
    if (Background != nullptr) Background->OnClick.Add([this](UIControl*) { ReturnToPrevious(); });
    if (CloseBtn != nullptr) CloseBtn->OnClick.Add([this](UIControl*) { ReturnToPrevious(); });
    if (GoToMarketBtn != nullptr)
        GoToMarketBtn->OnClick.Add([this](UIControl*) {
            ApplicationController::UpdateGameInStore();
            ReturnToPrevious();
        });

    Host::Sprite* icon = nullptr;
    // Points at one of the panel's own ids, or stays null to leave the label with the id it
    // already has.
    const Nodus::GuidEx* label = nullptr;
    switch (ApplicationController::GetPlatform()) {
    case Storage::Provider::Apple:
        icon = GoToMarketBtnIcon_Apple;
        label = &GoToMarketBtnLabel_Apple;
        break;
    case Storage::Provider::GooglePlay:
        icon = GoToMarketBtnIcon_GooglePlay;
        label = &GoToMarketBtnLabel_GooglePlay;
        break;
    // Both stay null here: the icon's object is then hidden and the label id is left alone.
    default:
        break;
    }
    if (label != nullptr && GoToMarketBtnLabel != nullptr) GoToMarketBtnLabel->Id = *label;
    if (GoToMarketBtnIconImg != nullptr) {
        GoToMarketBtnIconImg->sprite = icon;
        // A store platform whose icon was not set hides the image too.
        GoToMarketBtnIconImg->sceneObject().SetActive(icon != nullptr);
    }
}

void UIUpdateVersionPanel::Declare(ClassTable& table) {
    table.Class<UIUpdateVersionPanel, UIPanel>("UIUpdateVersionPanel")
        .Field("Background", &UIUpdateVersionPanel::Background)
        .Field("CloseBtn", &UIUpdateVersionPanel::CloseBtn)
        .Field("GoToMarketBtn", &UIUpdateVersionPanel::GoToMarketBtn)
        .Field("GoToMarketBtnIconImg", &UIUpdateVersionPanel::GoToMarketBtnIconImg)
        .Field("GoToMarketBtnIcon_GooglePlay", &UIUpdateVersionPanel::GoToMarketBtnIcon_GooglePlay)
        .Field("GoToMarketBtnIcon_Apple", &UIUpdateVersionPanel::GoToMarketBtnIcon_Apple)
        .Field("GoToMarketBtnLabel", &UIUpdateVersionPanel::GoToMarketBtnLabel)
        .Field("GoToMarketBtnLabel_GooglePlay", &UIUpdateVersionPanel::GoToMarketBtnLabel_GooglePlay)
        .Field("GoToMarketBtnLabel_Apple", &UIUpdateVersionPanel::GoToMarketBtnLabel_Apple);
}

} // namespace Assets::Scripts::Core::UI
