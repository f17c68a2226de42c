#pragma once

#include "game/core/ui/UIPanel.h"

#include <cstdint>

namespace Assets::Scripts::Core::UI {

class UIDarknessEffect;
class UIGameDialogPart;
class UIGameInputPart;

// How the play screen is framed: the play view, or the letter-boxed view of dialogs.
enum class UIGamePanel_ViewMode : std::int32_t {
    Normal = 0,
    LetterBox = 1,
};

// The play screen of a level.
class UIGamePanel : public UIPanel {
public:
    // Template-set: the play screen's own fade, which hides cuts of the view.
    UIDarknessEffect* DarknessEffect = nullptr;
    // Template-set: the layer of speech and custom windows.
    UIGameDialogPart* DialogPart = nullptr;
    // Template-set: the on-screen buttons' input part, and the object holding the buttons and the part.
    UIGameInputPart* InputPart = nullptr;
    Host::SceneObject* ScreenControls = nullptr;

    // Shows the on-screen controls on a phone, or where the player's settings force them.
    void Show(Host::Object* sender) override;
    void ShowScreenControls(bool show);
    bool ScreenControlsShown() const;

    void ChangeViewMode(UIGamePanel_ViewMode mode) { mViewMode = mode; }
    UIGamePanel_ViewMode ViewMode() const { return mViewMode; }

    // Esc opens the level's pause panel instead of leaving the play screen.
    void OnInputActionStarted(Input::InputAction actions) override;

    static void Declare(ClassTable& table);

private:
    UIGamePanel_ViewMode mViewMode = UIGamePanel_ViewMode::Normal;
};

} // namespace Assets::Scripts::Core::UI
