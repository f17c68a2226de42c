#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/UIPanel.h"
#include "host/core/Fwd.h"
#include "nodus/base/Subscription.h"

namespace Assets::Scripts::Core::Storage {
class UserSettingsInfo;
}

namespace Assets::Scripts::Core::UI {

class UIBackground;
class UIButton;

// The pause of the story slides: back to the slides, the settings, quitting and one sound toggle.
class UIIntroComicsPausePanel : public UIPanel {
public:
    // Template-set.
    UIBackground* Background = nullptr;
    UIButton* CloseBtn = nullptr;
    UIButton* OpenSettingsMenuBtn = nullptr;
    UIButton* ExitBtn = nullptr;
    UIButton* SoundMuteBtn = nullptr;
    Host::Sprite* SoundMuteOnButtonIcon = nullptr;
    Host::Sprite* SoundMuteOffButtonIcon = nullptr;
    Host::Image* SoundMuteButtonImage = nullptr;

    void Show(Host::Object* sender) override;
    void Hide() override;
    // Mutes both sounds while either is heard, else unmutes both.
    void ToggleSound();

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;

private:
    void UpdateSoundIcon();
    void ReturnToPrevious();

    Nodus::Subscription mEffectsVolumeChanged;
    Nodus::Subscription mMusicVolumeChanged;
};

} // namespace Assets::Scripts::Core::UI
