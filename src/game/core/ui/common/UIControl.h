#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Event.h"

namespace Assets::Scripts::Core::UI {

class UIController;
class UINavigation;

// Base of every interactive element: its events (argument: the control), its input lock, its neighbours for
// the selection cursor and whether a pointer click gives it the panel's selection.
class UIControl : public Host::SceneComponent {
public:
    Nodus::Event<UIControl*> OnPress;
    Nodus::Event<UIControl*> OnClick;
    Nodus::Event<UIControl*> OnPointerClick;

    // Template-set: the rectangle the control shows on (its own object's when none is set).
    Host::RectTransform* Rect = nullptr;
    UINavigation* Navigation = nullptr;
    bool FocusAvailable = false;

    virtual bool LockInput() const { return mLockInput; }
    virtual void LockInput(bool lock) { mLockInput = lock; }
    virtual bool IsPressed() const { return false; }
    // Refused while locked: raises OnPress.
    virtual void ManualPressDown(Host::Object* sender);
    // Refused while locked: raises OnClick.
    virtual void ManualPressUp(Host::Object* sender);

    Host::RectTransform* RectTransform() const;
    // The interface root above the control, else the application's; none outside both.
    UIController* InterfaceRoot() const;

    static void Declare(ClassTable& table);

protected:
    void InvokeOnPressCallbacks() { OnPress.Raise(this); }
    void InvokeOnClickCallbacks() { OnClick.Raise(this); }
    void InvokeOnPointerClickCallbacks() { OnPointerClick.Raise(this); }

private:
    bool mLockInput = false;
};

} // namespace Assets::Scripts::Core::UI
