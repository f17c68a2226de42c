#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/input/InputProvider.h"
#include "game/core/ui/UIPanel.h"
#include "host/core/Fwd.h"
#include "host/core/Routine.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Host {
class InputSystemAction;
class RebindingOperation;
}

namespace Assets::Scripts::Core::UI {

class UIBackground;
class UIButton;
class UIButtonsInputSetupPanel_ActionLabel;

// What the callbacks of one capture tell its routine.
struct RebindOperationResult {
    bool Complete = false;
    bool Canceled = false;
};

// A settings screen that rebinds the game's actions in one binding group: choosing a label captures the next
// control pressed on a device of the group and hands it to the input provider, which stores it.
class UIButtonsInputSetupPanel : public UIPanel {
public:
    static constexpr std::string_view BindingSeparator = ", ";

    Host::InputSystemAction* mRebindAction = nullptr;
    Host::RoutineHandle mRebindRoutine;
    std::unique_ptr<Host::RebindingOperation> mRebindOperation;
    UIButtonsInputSetupPanel_ActionLabel* mRebindLabel = nullptr;
    // Template-set.
    UIBackground* Background = nullptr;
    UIButton* CloseBtn = nullptr;
    std::vector<UIButtonsInputSetupPanel_ActionLabel*> ActionLabels;
    UIButton* ResetSetupBtn = nullptr;
    UIButton* CancelBindingOverlay = nullptr;

    UIButtonsInputSetupPanel();
    ~UIButtonsInputSetupPanel() override;

    virtual Input::ProviderType GetProviderType() const = 0;
    virtual void UpdateLabels();
    virtual Host::Routine ChooseKey(UIButtonsInputSetupPanel_ActionLabel* label, Host::InputSystemAction* action);
    virtual void ResetConfig();

    void Show(Host::Object* sender) override;
    void Hide() override;
    void OnInputActionStarted(Input::InputAction actions) override;

    bool IsCapturing() const { return IsRoutineRunning(mRebindRoutine); }

    // An interactive rebind of the binding at the index (none: no target), not started.
    static std::unique_ptr<Host::RebindingOperation> PerformInteractiveRebinding(Host::InputSystemAction* action,
                                                                                 int bindingIndex = -1);

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;

private:
    void BreakRebind();
    void InputActionLabel_OnStartEditing(UIButtonsInputSetupPanel_ActionLabel* label);
    void CancelBindingOverlay_OnClick(UIControl* sender);
    void ReturnToPrevious();
    void SetOverlay(bool shown);
    Host::InputSystemAction* ActionOf(const UIButtonsInputSetupPanel_ActionLabel& label) const;
};

class UIKeyboardInputSetupPanel : public UIButtonsInputSetupPanel {
public:
    Input::ProviderType GetProviderType() const override { return Input::ProviderType::Keyboard; }
    static void Declare(ClassTable& table);
};

class UIJoystickInputSetupPanel : public UIButtonsInputSetupPanel {
public:
    Input::ProviderType GetProviderType() const override { return Input::ProviderType::GamepadJoystick; }
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
