#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/gameplay/GameplayFwd.h"
#include "game/core/ui/UIPanel.h"
#include "host/core/Fwd.h"
#include "nodus/base/Subscription.h"

namespace Assets::Scripts::Core::Storage {
class UserSettingsInfo;
}

namespace Assets::Scripts::Core::UI {

class UIButton;
class UIController;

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

    // The clicks of a control: back to the panel below, the common settings panel over this one, quitting,
    // or, with this panel's input locked first, the owner level's restart or way home.
    void ReturnOnClick(UIControl* control);
    void OpenSettingsOnClick(UIControl* control);
    void QuitOnClick(UIControl* control);
    void RestartOnClick(UIControl* control);
    void HomeOnClick(UIControl* control);

private:
    UIController* Root() const;
    // The level of the owner part, when the owner is a level's part.
    Gameplay::Level* OwnerLevel() const;
    void UpdateSoundIcon();

    Nodus::Subscription mEffectsVolumeChanged;
    Nodus::Subscription mMusicVolumeChanged;
};

} // namespace Assets::Scripts::Core::UI
