#pragma once

#include "game/core/gameplay/GameplayFwd.h"
#include "game/core/ui/UIPanel.h"
#include "host/core/Routine.h"

#include <cstdint>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {
class HeroModel;
enum class HeroViewType : std::int32_t;
}

namespace Assets::Scripts::Core::UI {

class UIButton;
class UIDarknessEffect;
class UIGameConsoleEffect;
class UIGameDialogPart;
class UIGameFocusLostEffect;
class UIGameInputPart;
class UIGameLetterboxEffect;
class UIGameStatsPart;
class UIWaitForUserActivityButton;

// How the play screen is framed: the play view, or the letter-boxed view of dialogs.
enum class UIGamePanel_ViewMode : std::int32_t {
    Normal = 0,
    LetterBox = 1,
};

// The play screen of a level. The level is paused while another panel covers it and while the cover after
// a focus loss is up; Esc and the pause button open the level's pause panel; waits of dialogs and the console
// end on the player's next activity: any started action but Esc, a tap on the letterbox or on the continue
// button.
class UIGamePanel : public UIPanel {
public:
    // Template-set.
    UIButton* PauseBtn = nullptr;
    UIButton* AdBtn = nullptr;
    UIGameInputPart* InputPart = nullptr;
    UIGameStatsPart* StatsPart = nullptr;
    UIGameDialogPart* DialogPart = nullptr;
    UIGameLetterboxEffect* LetterboxEffect = nullptr;
    UIGameConsoleEffect* ConsoleEffect = nullptr;
    UIWaitForUserActivityButton* WaitForUserActivityButton = nullptr;
    // The play screen's own fade, which hides cuts of the view.
    UIDarknessEffect* DarknessEffect = nullptr;
    UIGameFocusLostEffect* LostFocusScreenCoverEffect = nullptr;
    // The object holding the on-screen buttons and their input part.
    Host::SceneObject* ScreenControls = nullptr;

    // Shows the on-screen controls on a phone, or where the player's settings force them; runs the level
    // unless the focus-loss cover is up.
    void Show(Host::Object* sender) override;
    // Covered: takes the menus' backdrop and pauses the level.
    void Deactivate() override;
    void Hide() override;
    void ShowScreenControls(bool show);
    bool ScreenControlsShown() const;

    // Stores the mode and applies it; a cut-scene view of the hero shows the letterbox meanwhile.
    void ChangeViewMode(UIGamePanel_ViewMode mode);
    UIGamePanel_ViewMode ViewMode() const { return mCurrentViewMode; }
    // The mode the screen shows now.
    UIGamePanel_ViewMode AppliedViewMode() const { return mAppliedViewMode; }

    // Run by the caller: ends after the next user activity, checked once per displayed frame, also while the
    // level is paused.
    Host::Routine WaitForUserActivity();

    // The host's focus callback, heard while the panel's object is active.
    void OnApplicationFocus(bool hasFocus);
    bool InLostFocusState() const { return mInLostFocusState; }
    // The level of the owner part; none outside a level.
    Gameplay::Level* TargetLevel() const;

    void OnInputActionStarted(Input::InputAction actions) override;
    void OnInputActionEnded(Input::InputAction /*actions*/) override {}

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void ApplyViewMode(UIGamePanel_ViewMode mode);
    void ApplyScreenControls();
    void OpenPausePanel();
    void ReturnFocus();
    void SetPauseState(bool pause) const;
    void SubscribeHero();
    void UnsubscribeHero();
    void OnHeroViewTypeChanged(LevelObjects::Models::HeroMisc::HeroViewType type);

    bool mInLostFocusState = false;
    bool mUserGameActivity = false;
    UIGamePanel_ViewMode mCurrentViewMode = UIGamePanel_ViewMode::Normal;
    UIGamePanel_ViewMode mAppliedViewMode = UIGamePanel_ViewMode::Normal;
    bool mScreenControlsWanted = false;
    std::uint64_t mFocusToken = 0;
    Nodus::Subscription mHeroViewTypeChanged;
};

} // namespace Assets::Scripts::Core::UI
