#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Event.h"
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core::UI {

class UIPart;

// Base of every screen, dialog and popup. The interface root shows and hides it; an active panel takes input.
class UIPanel : public Host::SceneComponent {
public:
    Nodus::Event<UIPanel*> OnHide;

    // Template-set: the part that holds the panel.
    UIPart* Owner = nullptr;

    // Activates the panel for the sender; an active panel fails with InvalidOperationException. A derived
    // panel calls the base first.
    virtual void Show(Host::Object* sender);
    // Stops its input while it stays visible; an inactive panel fails with InvalidOperationException.
    void Deactivate();
    // Raises OnHide. A derived panel calls the base last.
    virtual void Hide();
    virtual UIPart* GetOwner() const { return Owner; }

    bool IsActivated() const { return mActivated; }
    // Whom the panel was last shown for.
    Host::Object* Sender() const { return mSender; }

    void LockInput(bool lock) { mInputLocked = lock; }
    bool IsInputLocked() const { return mInputLocked; }

    static void Declare(ClassTable& table);

private:
    bool mActivated = false;
    bool mInputLocked = false;
    Host::Object* mSender = nullptr;
};

} // namespace Assets::Scripts::Core::UI
