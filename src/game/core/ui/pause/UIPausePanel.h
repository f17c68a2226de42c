#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/UIPanel.h"
#include "host/core/Fwd.h"
#include "nodus/base/Subscription.h"

namespace Assets::Scripts::Core::Storage {
class UserSettingsInfo;
}

namespace Assets::Scripts::Core::UI {

class UIButton;

// The base of the panels that pause play, with their one sound button: it mutes both sound groups while
// either is heard and unmutes both once neither is, and shows which by its icon. Each kind names its owner.
class UIPausePanel : public UIPanel {
public:
    // Template-set; the sound button may be absent.
    Host::Sprite* SoundMuteOnButtonIcon = nullptr;
    Host::Sprite* SoundMuteOffButtonIcon = nullptr;
    Host::Image* SoundMuteButtonImage = nullptr;
    UIButton* SoundMuteBtn = nullptr;

    UIPart* GetOwner() const override = 0;
    void Show(Host::Object* sender) override;
    void Hide() override;

    // Neither group is heard: both volumes as applied (0 while muted) are at 0 or less.
    static bool IsSoundOff(const Storage::UserSettingsInfo& settings);
    // Unmutes both groups when neither is heard (a group at no volume comes back at full), else mutes both.
    static void ToggleSound(Storage::UserSettingsInfo& settings);

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;

private:
    void UpdateSoundIcon();

    Nodus::Subscription mEffectsVolumeChanged;
    Nodus::Subscription mMusicVolumeChanged;
};

} // namespace Assets::Scripts::Core::UI
