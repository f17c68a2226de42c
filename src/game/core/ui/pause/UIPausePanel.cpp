/*
 * Runs the sound button shared by the pause panels. A click changes the mute flags in the user
 * settings, and the icon follows from the settings' volume events rather than from the click.
 * Those subscriptions last from Show to Hide.
 */
#include "game/core/ui/pause/UIPausePanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/ui/common/UIButton.h"
#include "host/content/ClassTableFields.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"

namespace Assets::Scripts::Core::UI {
namespace {

// Null without an application; callers then leave sound and icon as they are.
Storage::UserSettingsInfo* PauseSettingsStore() {
    const ApplicationController* application = ApplicationController::Instance();
    return application != nullptr ? application->UserSettingsInfo() : nullptr;
}

} // namespace

bool UIPausePanel::IsSoundOff(const Storage::UserSettingsInfo& settings) {
    return settings.DerivedEffectsVolume() <= 0.0f && settings.DerivedMusicVolume() <= 0.0f;
}

// The state is read once, before the first setter can change it. With effects at 0.7 and music at
// 0 the sound is not off, so both are muted; the next click finds 0 and 0 and unmutes both.
void UIPausePanel::ToggleSound(Storage::UserSettingsInfo& settings) {
    const bool mute = !IsSoundOff(settings);
    settings.SetEffectsMute(mute);
    settings.SetMusicMute(mute);
}

void UIPausePanel::OnCreated() {
    UIPanel::OnCreated();
    if (SoundMuteBtn != nullptr)
        SoundMuteBtn->OnClick.Add([](UIControl*) {
            if (Storage::UserSettingsInfo* settings = PauseSettingsStore()) ToggleSound(*settings);
        });
}

// Without a sound button there is no icon to keep current, so nothing is subscribed.
void UIPausePanel::Show(Host::Object* sender) {
    UIPanel::Show(sender);
    if (SoundMuteBtn == nullptr) return;
    if (Storage::UserSettingsInfo* settings = PauseSettingsStore()) {
        mEffectsVolumeChanged = settings->OnEffectsVolumeChanged.Subscribe([this] { UpdateSoundIcon(); });
        mMusicVolumeChanged = settings->OnMusicVolumeChanged.Subscribe([this] { UpdateSoundIcon(); });
    }
    // The events report later changes, so the icon is set once for the present state.
    UpdateSoundIcon();
}

// The callbacks capture this panel, so they are dropped before the base hides it.
void UIPausePanel::Hide() {
    mEffectsVolumeChanged.Reset();
    mMusicVolumeChanged.Reset();
    UIPanel::Hide();
}

void UIPausePanel::UpdateSoundIcon() {
    const Storage::UserSettingsInfo* settings = PauseSettingsStore();
    if (settings == nullptr || SoundMuteButtonImage == nullptr) return;
    SoundMuteButtonImage->sprite = IsSoundOff(*settings) ? SoundMuteOnButtonIcon : SoundMuteOffButtonIcon;
}

void UIPausePanel::Declare(ClassTable& table) {
    table.Class<UIPausePanel, UIPanel>("UIPausePanel")
        .Field("SoundMuteOnButtonIcon", &UIPausePanel::SoundMuteOnButtonIcon)
        .Field("SoundMuteOffButtonIcon", &UIPausePanel::SoundMuteOffButtonIcon)
        .Field("SoundMuteButtonImage", &UIPausePanel::SoundMuteButtonImage)
        .Field("SoundMuteBtn", &UIPausePanel::SoundMuteBtn);
}

} // namespace Assets::Scripts::Core::UI
