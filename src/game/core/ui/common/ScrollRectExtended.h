#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Vector2.h"
#include "host/core/Routine.h"
#include "host/ui/ScrollRect.h"

namespace Assets::Scripts::Core::UI {

// The interface's scroll view: it glides to an item on request and gives way to the player's drag and wheel.
// It tells its click areas whether the pointer is dragging it right now.
class ScrollRectExtended : public Host::ScrollRect {
public:
    // From the view's begin-drag to its end-drag.
    bool DragByPointer = false;

    // Brings the target, a rectangle under the content, into the middle of the viewport where the content
    // allows: at once, or gliding there at rate 1 per second (a running glide takes the new destination).
    void ScrollTo(const Host::RectTransform& target, bool smooth);
    // The content back at its authored horizontal place, at the top.
    void ResetContentFromEditorPosition();
    bool Gliding() const { return IsRoutineRunning(mSmoothScrollRoutine); }
    Host::Vector2 DerivedScrollValue() const { return mDerivedScrollValue; }

    // The normalized position that centres a point p of the content's local space (content extending
    // downwards from its top edge) in a viewport; content no larger than its viewport gives x 0 and y 1.
    static Host::Vector2 NormalizedTarget(Host::Vector2 p, Host::Vector2 contentSize, Host::Vector2 viewportSize);

    void OnBeginDrag(Host::PointerEventData& data) override;
    void OnEndDrag(Host::PointerEventData& data) override;
    void OnScroll(Host::PointerEventData& data) override;

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Host::Routine SmoothScroll();
    void StopGlide() { StopRoutine(mSmoothScrollRoutine); }

    Host::RoutineHandle mSmoothScrollRoutine;
    Host::Vector2 mDerivedScrollValue;
    Host::CallbackList<Host::Vector2>::Token mValueChangedToken = 0;
};

} // namespace Assets::Scripts::Core::UI
