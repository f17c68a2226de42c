/*
 * Turns pointer, cursor and drag events into one pressed flag and the control's press and click
 * events. Without a scroll view, OnPointerDown starts the press and OnPointerUp ends it; with
 * ScrollRectOwner set, OnPointerUp does both, after checking the travel that the drag handlers
 * recorded. The drag handlers also pass each event on to another handler up the parents, found
 * through the scratch lists. The flag changes before OnPressedStateChanged and the events run, so
 * hooks and listeners read the new state.
 */
#include "game/core/ui/common/UIClickArea.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/ScrollRectExtended.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"

namespace Assets::Scripts::Core::UI {
namespace {

// The handlers of kind H on the object and its active ancestors, from the object upwards.
template <class H> void CollectUpwards(Host::SceneObject& from, std::vector<H*>& out) {
    out.clear();
    for (Host::Transform* at = &from.transform(); at != nullptr; at = at->parent()) {
        Host::SceneObject& object = at->sceneObject();
        // Skips just this object: an ancestor of an inactive object may still be active, so the
        // walk goes on.
        if (!object.activeInHierarchy()) continue;
        for (std::size_t i = 0; i < object.componentCount(); ++i)
            if (auto* handler = dynamic_cast<H*>(object.componentAt(i))) out.push_back(handler);
    }
}

} // namespace

// clear() keeps the capacity, so lists of up to 16 handlers never grow after this reserve.
thread_local std::vector<Host::IDragHandler*> UIClickArea::sDragHandlers = [] {
    std::vector<Host::IDragHandler*> list;
    list.reserve(16);
    return list;
}();
thread_local std::vector<Host::IBeginDragHandler*> UIClickArea::sBeginDragHandlers = [] {
    std::vector<Host::IBeginDragHandler*> list;
    list.reserve(16);
    return list;
}();
thread_local std::vector<Host::IEndDragHandler*> UIClickArea::sEndDragHandlers = [] {
    std::vector<Host::IEndDragHandler*> list;
    list.reserve(16);
    return list;
}();

void UIClickArea::Press() {
    mIsPressed = true;
    OnPressedStateChanged();
    InvokeOnPressCallbacks();
}

// Listeners tell the release from the press by IsPressed.
void UIClickArea::Release() {
    mIsPressed = false;
    OnPressedStateChanged();
    InvokeOnPressCallbacks();
    InvokeOnPointerUpCallbacks();
}

void UIClickArea::ManualPressDown(Host::Object*) {
    if (!enabled() || LockInput()) return;
    Press();
}

// A disabled area takes the cursor's presses no more than the pointer's.
void UIClickArea::ManualPressUp(Host::Object*) {
    if (!enabled()) return;
    mIsPressed = false;
    OnPressedStateChanged();
    InvokeOnClickCallbacks();
}

void UIClickArea::OnPointerDown(Host::PointerEventData&) {
    if (!enabled() || LockInput() || ScrollRectOwner != nullptr) return;
    Press();
}

void UIClickArea::OnPointerUp(Host::PointerEventData&) {
    if (!enabled()) return;
    if (ScrollRectOwner != nullptr) {
        // A drag from (100, 100) to (100, 140) travels 40, more than 35, and counts as a scroll if
        // the owner drags by pointer; a travel of exactly 35 still clicks.
        const Host::Vector2 travel = mDragPoint - mStartDragPoint;
        if (travel.magnitude() > DragThreshold && ScrollRectOwner->DragByPointer) return;
        if (!LockInput()) {
            // OnPointerDown refused this press because of the scroll view, so it is made up here
            // and listeners still get a press before the release.
            mIsPressed = true;
            OnPressedStateChanged();
            InvokeOnPressCallbacks();
        }
    } else if (LockInput() && !mIsPressed) {
        return;
    }
    Release();
}

void UIClickArea::InvokeOnPointerUpCallbacks() {
    // OnEndDrag clears mDragged, so the clicks are held back just when the release arrives before
    // the end of the drag.
    if (IsOnDraggedSurface && mDragged) return;
    InvokeOnPointerClickCallbacks();
    InvokeOnClickCallbacks();
}

void UIClickArea::OnBeginDrag(Host::PointerEventData& data) {
    mDragged = true;
    mStartDragPoint = data.position;
    if (IsOnDraggedSurface && mIsPressed) {
        mIsPressed = false;
        OnPressedStateChanged();
    }
    CollectUpwards(sceneObject(), sBeginDragHandlers);
    // Entry 0 is the area itself when it is the first such handler on its active object, so entry
    // 1 is the one to hand on to; taking entry 0 would call this method again without end.
    Host::IBeginDragHandler* next = sBeginDragHandlers.size() >= 2 ? sBeginDragHandlers[1] : nullptr;
    // Emptied before the call, because the next handler may be another click area that refills the
    // same list; next is already copied out.
    sBeginDragHandlers.clear();
    if (next != nullptr) next->OnBeginDrag(data);
}

void UIClickArea::OnDrag(Host::PointerEventData& data) {
    mDragged = true;
    mDragPoint = data.position;
    CollectUpwards(sceneObject(), sDragHandlers);
    Host::IDragHandler* next = sDragHandlers.size() >= 2 ? sDragHandlers[1] : nullptr;
    sDragHandlers.clear();
    if (next != nullptr) next->OnDrag(data);
}

void UIClickArea::OnEndDrag(Host::PointerEventData& data) {
    mDragged = false;
    CollectUpwards(sceneObject(), sEndDragHandlers);
    Host::IEndDragHandler* next = sEndDragHandlers.size() >= 2 ? sEndDragHandlers[1] : nullptr;
    sEndDragHandlers.clear();
    if (next != nullptr) next->OnEndDrag(data);
}

void UIClickArea::ResetState() {
    // InnerResetState runs just when a press was really cleared.
    if (!mIsPressed) return;
    mIsPressed = false;
    InnerResetState();
}

void UIClickArea::Hide() {
    sceneObject().SetActive(false);
}

void UIClickArea::Declare(ClassTable& table) {
    table.Class<UIClickArea, UIControl>("UIClickArea")
        .Field("IsOnDraggedSurface", &UIClickArea::IsOnDraggedSurface)
        .Field("ScrollRectOwner", &UIClickArea::ScrollRectOwner);
}

} // namespace Assets::Scripts::Core::UI
