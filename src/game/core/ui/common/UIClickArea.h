#pragma once

#include "game/core/ui/common/UIControl.h"
#include "host/core/Vector2.h"
#include "host/ui/EventSystem.h"

#include <vector>

namespace Assets::Scripts::Core::UI {

class ScrollRectExtended;

// A control pressed by the pointer: pressed on pointer down and clicked on release. Inside a scroll view the
// press is decided on release, so a scroll is no click; on a dragged surface a drag cancels the press.
// Drags are handed on to the next handler up the parents, so a drag begun on the area still scrolls.
class UIClickArea : public UIControl,
                    public Host::IPointerDownHandler,
                    public Host::IPointerUpHandler,
                    public Host::IBeginDragHandler,
                    public Host::IDragHandler,
                    public Host::IEndDragHandler {
public:
    // Pointer travel beyond which a release under a scroll view being dragged is a scroll.
    static constexpr float DragThreshold = 35.0f;

    bool IsOnDraggedSurface = false;
    ScrollRectExtended* ScrollRectOwner = nullptr;

    bool IsPressed() const override { return mIsPressed; }
    void ManualPressDown(Host::Object* sender) override;
    // Also while locked, so a press made before the lock can end; never while disabled, as a pointer's.
    void ManualPressUp(Host::Object* sender) override;

    void OnPointerDown(Host::PointerEventData& data) override;
    void OnPointerUp(Host::PointerEventData& data) override;
    void OnDrag(Host::PointerEventData& data) override;
    void OnBeginDrag(Host::PointerEventData& data) override;
    void OnEndDrag(Host::PointerEventData& data) override;

    // OnPointerClick and then OnClick, unless a drag of a dragged surface is going on.
    void InvokeOnPointerUpCallbacks();
    // Clears a press without events or sounds.
    void ResetState();
    virtual void Hide();

    static void Declare(ClassTable& table);

protected:
    void Awake() override { OnCreated(); }
    void OnDestroy() override { OnDestroyed(); }
    void OnEnable() override { OnEnabled(); }
    void OnDisable() override { OnDisabled(); }
    virtual void OnCreated() {}
    virtual void OnDestroyed() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnPressedStateChanged() {}
    virtual void InnerResetState() {}
    void InternalPressStateChange(bool pressed) { mIsPressed = pressed; }

private:
    void Press();
    void Release();

    bool mIsPressed = false;
    bool mDragged = false;
    Host::Vector2 mStartDragPoint;
    Host::Vector2 mDragPoint;

    // Scratch lists of the handlers up the parents; emptied and refilled, so drags allocate nothing. The
    // thread's own, so that interfaces on two threads never share them.
    static thread_local std::vector<Host::IDragHandler*> sDragHandlers;
    static thread_local std::vector<Host::IBeginDragHandler*> sBeginDragHandlers;
    static thread_local std::vector<Host::IEndDragHandler*> sEndDragHandlers;
};

} // namespace Assets::Scripts::Core::UI
