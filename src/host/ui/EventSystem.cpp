/*
 * Follows each pointer through press, drag and release, and sends the matching events to objects
 * of one canvas. Update reads the devices and calls ProcessPointer and ProcessScroll, which cast
 * for the top graphic, find the handling object up its parents with GetEventHandler and run its
 * handlers with Execute. The record in the pointer's slot carries the press and drag targets from
 * one frame to the next. Handlers receive that same record by reference, so what they change in it
 * is seen by the later steps.
 */
#include "host/ui/EventSystem.h"

#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/input/InputControl.h"
#include "host/input/InputSystem.h"
#include "host/input/Mouse.h"
#include "host/input/Touchscreen.h"
#include "host/render/Camera.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"

#include <algorithm>

namespace Host {

Canvas* EventSystem::CastCanvas() const {
    if (canvas != nullptr) return canvas;
    return attached() ? sceneObject().GetComponent<Canvas>() : nullptr;
}

const Camera* EventSystem::EventCamera() const {
    const Canvas* cast = CastCanvas();
    return cast != nullptr && cast->renderMode == RenderMode::ScreenSpaceCamera ? cast->worldCamera : nullptr;
}

const ClassTable& EventSystem::Classes() {
    return Engine::Current().classes();
}

Graphic* EventSystem::Raycast(Vector2 position) const {
    const Canvas* cast = CastCanvas();
    // Counted before the canvas is checked, so a cast that finds no canvas counts too.
    ++mRayCasts;
    if (cast == nullptr || !cast->attached()) return nullptr;
    const ClassTable& classes = Classes();
    Graphic* top = nullptr;
    cast->sceneObject().Visit(false, [&](SceneComponent& component) {
        auto* graphic = classes.As<Graphic>(component);
        if (graphic == nullptr || !graphic->raycastTarget || !graphic->isActiveAndEnabled() ||
            !CanvasGroup::BlocksRaycasts(graphic->sceneObject()))
            return true;
        const RectTransform* rect = graphic->rectTransform();
        // No early exit: each later hit replaces the one before, so the last one visited is
        // returned.
        if (rect != nullptr && RectTransform::RectangleContainsScreenPoint(*rect, position)) top = graphic;
        return true;
    });
    return top;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    const Canvas* cast = CastCanvas();
    ++mRayCasts;
    if (cast == nullptr || !cast->attached()) return;
    const ClassTable& classes = Classes();
    // The caller's earlier entries stay in place; only what this call appends is reversed. With
    // two entries present and A, B, C visited in that order, the list ends as those two, then C,
    // B, A.
    const std::size_t first = results.size();
    cast->sceneObject().Visit(false, [&](SceneComponent& component) {
        auto* graphic = classes.As<Graphic>(component);
        if (graphic == nullptr || !graphic->raycastTarget || !graphic->isActiveAndEnabled() ||
            !CanvasGroup::BlocksRaycasts(graphic->sceneObject()))
            return true;
        const RectTransform* rect = graphic->rectTransform();
        if (rect != nullptr && RectTransform::RectangleContainsScreenPoint(*rect, data.position))
            results.push_back({graphic, data.position});
        return true;
    });
    std::reverse(results.begin() + static_cast<std::ptrdiff_t>(first), results.end());
}

EventSystem::PointerState* EventSystem::StateOf(int pointerId) {
    for (PointerState& state : mPointers)
        if (state.used && state.data.pointerId == pointerId) return &state;
    for (PointerState& state : mPointers)
        if (!state.used) {
            // A slot is kept for its id from here on, which lets Pointer find the record after the
            // release. With all four taken, a new id gets null and its events are dropped.
            state.used = true;
            state.data.pointerId = pointerId;
            return &state;
        }
    return nullptr;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    for (const PointerState& state : mPointers)
        if (state.used && state.data.pointerId == pointerId) return &state.data;
    return nullptr;
}

void EventSystem::ProcessPointer(int pointerId, bool pressed, Vector2 position) {
    PointerState* state = StateOf(pointerId);
    if (state == nullptr) return;
    PointerEventData& data = state->data;
    // Taken before the position is overwritten, and zero unless the pointer was already held, so a
    // press does not begin with a jump from where the pointer last was.
    data.delta = state->pressed ? position - data.position : Vector2{};
    data.position = position;
    // Only a press and a release ask what the pointer is over; a held or idle pointer casts nothing.
    if (!pressed && !state->pressed) return;
    SceneObject* over = nullptr;
    if (pressed != state->pressed) {
        Graphic* hit = Raycast(position);
        over = hit != nullptr ? &hit->sceneObject() : nullptr;
    }

    if (pressed && !state->pressed) {
        state->pressed = true;
        data.pressPosition = position;
        data.pressEventCamera = EventCamera();
        data.eligibleForClick = true;
        data.dragging = false;
        // The press goes to the nearest object that handles pointer down. Without one, the nearest
        // click handler is remembered instead, so an object that handles only clicks can still be
        // clicked.
        SceneObject* down = GetEventHandler<IPointerDownHandler>(over);
        if (down != nullptr)
            Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        else
            down = GetEventHandler<IPointerClickHandler>(over);
        data.pointerPress = down;
        data.pointerDrag = GetEventHandler<IDragHandler>(over);
    }

    if (pressed) {
        SceneObject* drag = data.pointerDrag.get();
        const Vector2 moved = position - data.pressPosition;
        // Squared lengths avoid a root: with the threshold at 10, a move of (6, 8) gives 36 + 64 =
        // 100 and just starts the drag.
        if (drag != nullptr && !data.dragging &&
            Vector2::Dot(moved, moved) >= pixelDragThreshold * pixelDragThreshold) {
            // A drag taken by another object than the press ends the press without a click.
            if (SceneObject* press = data.pointerPress.get(); press != nullptr && press != drag) {
                Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                data.eligibleForClick = false;
                // With the press forgotten, the release later passes null to Execute, so this
                // object does not get a second pointer up.
                data.pointerPress.reset();
            }
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
        // Also reached in the step that begins the drag, so begin drag and the first drag can come
        // together. A pointer held still sends no drag.
        if (data.dragging && drag != nullptr && (data.delta.x != 0.0f || data.delta.y != 0.0f))
            Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
        return;
    }

    if (!state->pressed) return;
    state->pressed = false;
    SceneObject* press = data.pointerPress.get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The click handler found from the release point must be the pressed object itself. If a child
    // took the pointer down and only its parent handles clicks, the two differ and no click is
    // sent.
    if (press != nullptr && data.eligibleForClick && GetEventHandler<IPointerClickHandler>(over) == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Cleared only after the end of the drag was sent, so the handlers of the release still see
    // the drag and its targets. The record is reused by the next press.
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress.reset();
    data.pointerDrag.reset();
}

void EventSystem::ProcessScroll(int pointerId, Vector2 position, Vector2 turn) {
    if (turn.x == 0.0f && turn.y == 0.0f) return;
    PointerState* state = StateOf(pointerId);
    if (state == nullptr) return;
    PointerEventData& data = state->data;
    data.position = position;
    data.scrollDelta = turn;
    Graphic* hit = Raycast(position);
    SceneObject* target = GetEventHandler<IScrollHandler>(hit != nullptr ? &hit->sceneObject() : nullptr);
    Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
    // The record outlives this event, so the turn is removed before other events of the pointer
    // can carry it.
    data.scrollDelta = {};
}

void EventSystem::Update() {
    const InputSystem* input = InputSystem::TryActive();
    if (input == nullptr) return;
    // The devices are looked up again only when the input system or its generation differs from
    // the last frame's; otherwise the kept pointers serve.
    if (input != mInput || input->currentGeneration() != mInputGeneration) {
        mInput = input;
        mInputGeneration = input->currentGeneration();
        mMouse = input->Current<Mouse>();
        mTouch = input->Current<Touchscreen>();
    }
    if (mMouse != nullptr && mMouse->added()) {
        // The pointer step runs before the scroll step, which overwrites the recorded position
        // that the pointer's delta is measured from.
        ProcessPointer(-1, mMouse->press().IsPressed(), mMouse->position());
        ProcessScroll(-1, mMouse->position(), mMouse->scroll());
    }
    if (mTouch != nullptr && mTouch->added()) ProcessPointer(0, mTouch->press().IsPressed(), mTouch->position());
}

void EventSystem::Declare(ClassTable& table) {
    table.Class<EventSystem>("EventSystem")
        .Field("canvas", &EventSystem::canvas)
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

} // namespace Host
