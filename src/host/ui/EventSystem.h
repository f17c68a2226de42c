#pragma once

#include "host/content/ClassTable.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "host/core/SceneObject.h"
#include "host/core/Vector2.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Host {

// What a pointer event tells its handlers. One record per pointer lives as long as the event system.
struct PointerEventData {
    // -1 the mouse's left button, 0 the finger on the touch screen; others are the caller's.
    int pointerId = -1;
    Vector2 position;
    // The movement since the previous event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    // The wheel's turn in this event.
    Vector2 scrollDelta;
    // The camera of the canvas the press was cast on; null for an overlay canvas.
    const Camera* pressEventCamera = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
    // The object that took the press, and the one that takes the drags.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> pointerDrag;
};

// One graphic a cast went through, and the screen point it was hit at.
struct RaycastResult {
    Graphic* graphic = nullptr;
    Vector2 screenPosition;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

// Turns the host's pointers into interface events: each frame it reads the mouse and the touch screen and,
// on a press or a release, casts the pointer's position on its canvas (a frame without either casts nothing)
// and sends, to the first object up the parents of the hit graphic that handles them,
// pointer down on a press, pointer up and then a click (when released over the object that took the press)
// on the release, and begin drag, drag and end drag once the pointer has moved pixelDragThreshold from where
// it was pressed. The end of a drag comes after the pointer up. A frame the mouse wheel turns in casts the
// mouse's position and sends the turn to the first scroll handler up the parents of the hit graphic.
class EventSystem : public SceneComponent {
public:
    // The canvas cast on; the one on this object when none is set.
    Canvas* canvas = nullptr;
    float pixelDragThreshold = 10.0f;

    // One step of a pointer: held or not at the screen position.
    void ProcessPointer(int pointerId, bool pressed, Vector2 position);
    // A turn of the mouse wheel over the position: sent to the first scroll handler up the parents of the
    // graphic there; a turn of nothing sends nothing.
    void ProcessScroll(int pointerId, Vector2 position, Vector2 turn);
    // The graphic drawn last among the active ray-cast targets of the canvas under the point; null for none.
    Graphic* Raycast(Vector2 position) const;
    // Appends every active ray-cast target of the canvas under the pointer's position, the one drawn last
    // first; allocates only when the list must grow.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    // The ray casts made so far, asked by the frames or by a caller.
    std::uint64_t rayCasts() const { return mRayCasts; }
    // The record of a pointer seen before; null for one never seen.
    const PointerEventData* Pointer(int pointerId) const;

    // The first object from this one up the parents with an active handler of kind H.
    template <class H> static SceneObject* GetEventHandler(SceneObject* from) {
        for (SceneObject* at = from; at != nullptr;
             at = at->transform().parent() != nullptr ? &at->transform().parent()->sceneObject() : nullptr)
            if (HasHandler<H>(*at)) return at;
        return nullptr;
    }
    // Runs call on every active handler of kind H of the object; false when it has none.
    template <class H, class Call> static bool Execute(SceneObject* target, Call&& call) {
        if (target == nullptr) return false;
        const ClassTable& classes = Classes();
        bool any = false;
        for (std::size_t i = 0; i < target->componentCount(); ++i) {
            SceneComponent* component = target->componentAt(i);
            auto* handler = classes.As<H>(*component);
            if (handler == nullptr || !component->isActiveAndEnabled()) continue;
            any = true;
            call(*handler);
        }
        return any;
    }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    struct PointerState {
        bool used = false;
        bool pressed = false;
        PointerEventData data;
    };

    template <class H> static bool HasHandler(const SceneObject& object) {
        const ClassTable& classes = Classes();
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            SceneComponent* component = object.componentAt(i);
            if (classes.As<H>(*component) != nullptr && component->isActiveAndEnabled()) return true;
        }
        return false;
    }
    // The current engine's: interface events come from its loop.
    static const ClassTable& Classes();

    Canvas* CastCanvas() const;
    const Camera* EventCamera() const;
    PointerState* StateOf(int pointerId);

    std::array<PointerState, 4> mPointers{};
    mutable std::uint64_t mRayCasts = 0;
    // The current mouse and touch screen as the input system last gave them, kept until its list or order
    // of devices changes.
    const InputSystem* mInput = nullptr;
    std::uint64_t mInputGeneration = 0;
    const Mouse* mMouse = nullptr;
    const Touchscreen* mTouch = nullptr;
};

} // namespace Host
