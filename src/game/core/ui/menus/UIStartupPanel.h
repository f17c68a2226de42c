#pragma once

#include "game/core/ui/pause/UIPausePanel.h"
#include "host/tasks/Task.h"

namespace Host {
class Text;
}

namespace Assets::Scripts::Core::Gameplay {
class Level;
}

namespace Assets::Scripts::Core::UI {

class UIBackground;
class UICommonPart;
class UIController;

// The game's main menu: the pause panel of a hub level's interface part, which the scripts of the
// hub-connected rooms show as the start menu when the application starts in their room. Over a free hub it
// floats over the live scene, zoomed, with the hero held; while the hero is in an interaction it pauses the
// game over a blurred picture. Leaving it asks the remote configuration's minimum version first.
class UIStartupPanel : public UIPausePanel {
public:
    // Template-set.
    Host::Text* VersionLabel = nullptr;
    UIBackground* Background = nullptr;
    UIButton* ContinueBtn = nullptr;
    UIButton* SettingBtn = nullptr;
    UIButton* AboutBtn = nullptr;
    UIButton* ExitBtn = nullptr;
    UIButton* OpenDiscordChatBtn = nullptr;
    UIButton* RateUsBtn = nullptr;
    UIButton* AchievementBtn = nullptr;
    UIButton* LeaderBoardBtn = nullptr;
    bool SmoothZoom = true;

    // The hub level's part it lives in.
    UIPart* GetOwner() const override { return Owner; }
    void Show(Host::Object* sender) override;
    void Deactivate() override;
    void OnInputActionStarted(Input::InputAction actions) override;

    // The running version is at least the minimum the remote configuration gave this platform (none given
    // passes); otherwise the update notice opens as a popup and false.
    bool CheckVersion();

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
    void OnHideByEscape() override;

private:
    UIController* Root() const;
    UICommonPart* Common() const;
    Gameplay::Level* OwnerLevel() const;
    bool HeroInInteraction() const;
    void TakeBackdropScreenshot();
    void ShowOver(UIPanel* panel);
    void StopFocusOverride();
    void Continue();
    // The achievements or the leaderboards screen, for a signed-in player of GooglePlay; the button stays
    // locked while it is up.
    Host::Task<void> ShowService(UIButton& button, bool achievements);
};

} // namespace Assets::Scripts::Core::UI
