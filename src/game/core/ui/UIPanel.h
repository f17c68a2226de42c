#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/input/InputAction.h"
#include "game/core/input/InputFwd.h"
#include "game/core/ui/common/UIClickArea.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "nodus/base/Event.h"

#include <vector>

namespace Assets::Scripts::Core::Input {
class InputManager;
}

namespace Assets::Scripts::Core::UI {

class UIPart;

// Base of every screen, dialog and popup: a click area over its whole rectangle. The interface root shows
// and hides it; an active panel takes input. While the player steers by keys or a pad, the active panel
// frames one of its controls (the selection cursor), moves the frame along the controls' neighbours and
// presses the framed control with Enter or Use; Esc returns to the previous panel.
class UIPanel : public UIClickArea {
public:
    static constexpr float SelectionCursorBorderSize = 10.0f;

    Nodus::Event<UIPanel*> OnDeactivate;
    Nodus::Event<UIPanel*> OnHide;
    // The newly selected control, or none.
    Nodus::Event<UIControl*> OnSelectionChanged;

    // Template-set: the part that holds the panel.
    UIPart* Owner = nullptr;
    // Template-set: the frame of this panel's cursor; the interface root's when none.
    Host::SceneObject* SelectionCursorTemplate = nullptr;
    // Template-set: the control framed when the cursor comes up with nothing selected.
    UIControl* DefaultFocus = nullptr;
    // While set, the panel leaves the cursor state alone.
    bool FreezeSelection = false;

    using UIClickArea::LockInput;
    // Locks the panel and every control collected at the last Show.
    void LockInput(bool lock) override;
    // Raises OnHide. A derived panel calls the base last.
    void Hide() override;
    virtual UIPart* GetOwner() const { return Owner; }
    // Activates the panel for the sender: collects its controls, takes input and takes over the cursor state
    // the last deactivated panel left. An active panel fails with InvalidOperationException. A derived
    // panel calls the base first.
    virtual void Show(Host::Object* sender);
    // Stops its input while it stays visible and hands its cursor state on; an inactive panel fails with
    // InvalidOperationException.
    virtual void Deactivate();

    const std::string& Name() const;
    bool Active() const { return mActive; }
    bool IsActivated() const { return mActive; }
    // Whom the panel was last shown for.
    Host::Object* Sender() const { return mSender; }
    bool IsInputLocked() const { return LockInput(); }

    UIControl* Selected() const { return mSelected.get(); }
    bool SelectionCursorActive() const { return mSelectionCursorActive; }
    Host::SceneObject* SelectionCursor() const { return mCursorInstance.get(); }

    // True while the player's last input came from a keyboard or a pad.
    bool CheckSelectionCursorActivity() const;
    void ChangeSelectionCursorActiveState(bool value);
    void SetSelectionCursorActive(bool active) { ChangeSelectionCursorActiveState(active); }
    // Frames the selected control, ten units larger, or removes the frame when the cursor is off or nothing
    // is selected.
    void UpdateSelectionCursor();
    void ManualSelect(UIControl* control);
    void ResetSelected();

    void InputManager_OnInputActionStarted(Input::InputAction actions);
    void InputManager_OnInputActionEnded(Input::InputAction actions);
    void InputProvider_OnLastActiveSourceChanged();

    // Esc returns to the previous panel with this panel as sender, then runs OnHideByEscape; panels that
    // must stay override it.
    virtual void OnInputActionStarted(Input::InputAction actions);
    virtual void OnInputActionEnded(Input::InputAction /*actions*/) {}

    static void Declare(ClassTable& table);

protected:
    void OnDestroyed() override;

    virtual void OnSelectionCursorActiveStateChanged() {}
    // Presses or moves the cursor; nothing when the cursor was off before this input (it only came up).
    virtual void ProcessSelectionCursorInput(Input::InputAction actions, bool previous);
    virtual void OnSelectableChanged(UIControl* /*old*/) {}
    virtual void OnHideByEscape() {}
    virtual void PointerClickableItem_OnPointerClick(UIControl* control);

private:
    struct ClickWatch {
        Host::Ref<UIControl> Control;
        Nodus::Subscription Click;
    };

    void ReleaseControls();
    void SubscribeInput();
    void UnsubscribeInput();

    Host::Ref<Host::SceneObject> mCursorInstance;
    Host::Ref<UIControl> mSelected;
    Host::Ref<UIControl> mSelectedAtManualPressDown;
    std::vector<ClickWatch> mControls;
    bool mSelectionCursorActive = false;
    bool mActive = false;
    Host::Object* mSender = nullptr;
    // Where the cursor frame was last put, so only a change is told.
    UIControl* mFramed = nullptr;

    Input::InputManager* mInputManager = nullptr;
    Host::Ref<Input::InputProvider> mInputProvider;
    Nodus::Subscription mStarted;
    Nodus::Subscription mEnded;
    Nodus::Subscription mSourceChanged;
};

} // namespace Assets::Scripts::Core::UI
