#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/input/InputAction.h"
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
// and hides it; an active panel takes input and keeps the selected one of its controls.
class UIPanel : public UIClickArea {
public:
    Nodus::Event<UIPanel*> OnHide;
    // The newly selected control, or none.
    Nodus::Event<UIControl*> OnSelectionChanged;

    // Template-set: the part that holds the panel.
    UIPart* Owner = nullptr;
    // Template-set: the object copied over the selected control while the cursor is shown.
    Host::SceneObject* SelectionCursorTemplate = nullptr;
    // While set, the selection stays where it is.
    bool FreezeSelection = false;

    // Activates the panel for the sender and collects its controls; an active panel fails with
    // InvalidOperationException. A derived panel calls the base first.
    virtual void Show(Host::Object* sender);
    // Stops its input while it stays visible; an inactive panel fails with InvalidOperationException.
    virtual void Deactivate();
    // Raises OnHide. A derived panel calls the base last.
    virtual void Hide();
    virtual UIPart* GetOwner() const { return Owner; }

    bool IsActivated() const { return mActivated; }
    // Whom the panel was last shown for.
    Host::Object* Sender() const { return mSender; }

    using UIClickArea::LockInput;
    // Locks the panel and every control it collected.
    void LockInput(bool lock) override;
    bool IsInputLocked() const { return LockInput(); }

    UIControl* Selected() const { return mSelected.get(); }
    // Makes the control the selected one, moves the cursor over it and tells OnSelectionChanged.
    void ManualSelect(UIControl* control);
    // Whether the cursor is shown (the player steers by keys or a pad).
    void SetSelectionCursorActive(bool active);
    // Puts the cursor over the selected control, or removes it when it is hidden or nothing is selected.
    void UpdateSelectionCursor();
    Host::SceneObject* SelectionCursor() const { return mCursor.get(); }

    // Actions the player started while the panel is active and unlocked. Esc returns to the previous panel
    // with this panel as sender, then runs OnHideByEscape.
    virtual void OnInputActionStarted(Input::InputAction actions);
    virtual void OnInputActionEnded(Input::InputAction) {}

    static void Declare(ClassTable& table);

protected:
    virtual void OnHideByEscape() {}

private:
    void SubscribeInput();
    void UnsubscribeInput();
    void CollectControls();
    void ReleaseControls();

    struct Subscription {
        Host::Ref<UIControl> Control;
        Nodus::EventToken Token = 0;
    };

    bool mActivated = false;
    Host::Object* mSender = nullptr;
    Host::Ref<UIControl> mSelected;
    bool mCursorActive = false;
    Host::Ref<Host::SceneObject> mCursor;
    std::vector<Subscription> mControls;
    Input::InputManager* mInputManager = nullptr;
    Nodus::EventToken mStartedToken = 0;
    Nodus::EventToken mEndedToken = 0;
};

} // namespace Assets::Scripts::Core::UI
