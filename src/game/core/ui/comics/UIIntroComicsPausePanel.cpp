#include "game/core/ui/comics/UIIntroComicsPausePanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/ui/menus/UISettingsPanel.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "host/content/ClassTableFields.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"

namespace Assets::Scripts::Core::UI {

namespace {

Storage::UserSettingsInfo* Settings() {
    const ApplicationController* application = ApplicationController::Instance();
    return application != nullptr ? application->UserSettingsInfo() : nullptr;
}

} // namespace

void UIIntroComicsPausePanel::ReturnToPrevious() {
    UIPart* owner = GetOwner();
    if (owner != nullptr && owner->Controller != nullptr) owner->Controller->ReturnToPreviousPanel(this);
}

void UIIntroComicsPausePanel::OnCreated() {
    UIPanel::OnCreated();
    if (Background != nullptr) Background->OnClick.Add([this](UIControl*) { ReturnToPrevious(); });
    if (CloseBtn != nullptr) CloseBtn->OnClick.Add([this](UIControl*) { ReturnToPrevious(); });
    if (OpenSettingsMenuBtn != nullptr)
        OpenSettingsMenuBtn->OnClick.Add([this](UIControl*) {
            UIPart* owner = GetOwner();
            UIController* root = owner != nullptr ? owner->Controller : nullptr;
            if (root != nullptr && root->CommonPart != nullptr) root->Show(root->CommonPart->SettingsPanel, this);
        });
    if (ExitBtn != nullptr)
        ExitBtn->OnClick.Add([](UIControl*) {
            if (ApplicationController* application = ApplicationController::Instance()) application->Quit();
        });
    if (SoundMuteBtn != nullptr) SoundMuteBtn->OnClick.Add([this](UIControl*) { ToggleSound(); });
}

void UIIntroComicsPausePanel::Show(Host::Object* sender) {
    UIPanel::Show(sender);
    if (SoundMuteBtn == nullptr) return;
    if (Storage::UserSettingsInfo* settings = Settings()) {
        mEffectsVolumeChanged = settings->OnEffectsVolumeChanged.Subscribe([this] { UpdateSoundIcon(); });
        mMusicVolumeChanged = settings->OnMusicVolumeChanged.Subscribe([this] { UpdateSoundIcon(); });
    }
    UpdateSoundIcon();
}

void UIIntroComicsPausePanel::Hide() {
    mEffectsVolumeChanged.Reset();
    mMusicVolumeChanged.Reset();
    UIPanel::Hide();
}

void UIIntroComicsPausePanel::UpdateSoundIcon() {
    const Storage::UserSettingsInfo* settings = Settings();
    if (settings == nullptr || SoundMuteButtonImage == nullptr) return;
    const bool silent = settings->DerivedEffectsVolume() <= 0.0f && settings->DerivedMusicVolume() <= 0.0f;
    SoundMuteButtonImage->sprite = silent ? SoundMuteOnButtonIcon : SoundMuteOffButtonIcon;
}

void UIIntroComicsPausePanel::ToggleSound() {
    Storage::UserSettingsInfo* settings = Settings();
    if (settings == nullptr) return;
    const bool heard = settings->DerivedEffectsVolume() > 0.0f || settings->DerivedMusicVolume() > 0.0f;
    settings->SetEffectsMute(heard);
    settings->SetMusicMute(heard);
}

void UIIntroComicsPausePanel::Declare(ClassTable& table) {
    table.Class<UIIntroComicsPausePanel, UIPanel>("UIIntroComicsPausePanel")
        .Field("Background", &UIIntroComicsPausePanel::Background)
        .Field("CloseBtn", &UIIntroComicsPausePanel::CloseBtn)
        .Field("OpenSettingsMenuBtn", &UIIntroComicsPausePanel::OpenSettingsMenuBtn)
        .Field("ExitBtn", &UIIntroComicsPausePanel::ExitBtn)
        .Field("SoundMuteBtn", &UIIntroComicsPausePanel::SoundMuteBtn)
        .Field("SoundMuteOnButtonIcon", &UIIntroComicsPausePanel::SoundMuteOnButtonIcon)
        .Field("SoundMuteOffButtonIcon", &UIIntroComicsPausePanel::SoundMuteOffButtonIcon)
        .Field("SoundMuteButtonImage", &UIIntroComicsPausePanel::SoundMuteButtonImage);
}

} // namespace Assets::Scripts::Core::UI
