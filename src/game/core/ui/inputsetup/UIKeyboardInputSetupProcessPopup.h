#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/input/InputAction.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/inputsetup/LikeConsoleTextFormatter.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/Routine.h"
#include "host/input/KeyCode.h"
#include "nodus/base/GuidEx.h"

#include <string>
#include <vector>

namespace Assets::Scripts::Core::UI {

class UIButton;
class UIPanelSeparator;

// A popup that walks the player through pressing one key, console style: it waits until everything is
// released, asks for a key, echoes the first one pressed, waits for its release, says it is done and closes.
// It stores nothing.
class UIKeyboardInputSetupProcessPopup : public UIPanel {
public:
    std::vector<Host::KeyCode> mAvailableKeyCodesToConfigure;
    LikeConsoleTextFormatter mTextFormatter;
    Host::RoutineHandle mNewKeySelectionProcess;
    // Template-set.
    UIPanelSeparator* Separator = nullptr;
    UIButton* CloseBtn = nullptr;
    Host::Text* ConsoleText = nullptr;
    // Whoever opens the popup may say for which action; the capture does not read it.
    Input::InputAction InputAction = Input::InputAction::None;
    Host::Color ErrorTextColor{1.0f, 0.0f, 0.0f, 1.0f};
    Host::Color CommandsTextColor{0.5f, 0.5f, 0.5f, 1.0f};
    Host::Color SelectedKeyTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Text ids as GUID texts.
    std::string SelectKeyTextId;
    std::string UserHoldButtonsTextId;
    std::string DoneTextId;
    float AfterActionDelay = 0.5f;

    void Show(Host::Object* sender) override;
    void Hide() override;
    bool IsCapturing() const { return IsRoutineRunning(mNewKeySelectionProcess); }

    // The keyboard keys from 8 to 319 but the escape key, ascending.
    void PrepareAvailableKeyCodes();
    // The id a GUID text names, hyphens left out; the empty id for a text that names none.
    static Nodus::GuidEx TextId(const std::string& text);

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
    void Update() override;

private:
    Host::Routine WaitForUserPressKey();
    Host::Routine WaitForUserFreeAllBtns();
    void ReturnToPrevious();
    static std::string Localized(const std::string& id);
};

} // namespace Assets::Scripts::Core::UI
