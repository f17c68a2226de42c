#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"
#include "host/input/CallbackList.h"
#include "host/ui/EventSystem.h"

namespace Host {

// A scroll view: dragging it moves its content inside the viewport. Vertically, the content's top edge at the
// viewport's top is position 1, its bottom edge at the viewport's bottom 0; horizontally, its left edge at the
// viewport's left is 0 and its right edge at the viewport's right 1.
class ScrollRect : public SceneComponent,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool vertical = true;
    bool horizontal = false;
    // Content units per wheel step.
    float scrollSensitivity = 1.0f;

    // Raised with the normalized position whenever the content moved.
    CallbackList<Vector2> onValueChanged;

    // 1 when the content cannot scroll.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // 0 when the content cannot scroll.
    float horizontalNormalizedPosition() const;
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    // Each axis clamped to [0, 1], NaN reading as 0.
    void SetNormalizedPosition(const Vector2& position);
    // A pointer drag began on the view and has not ended.
    bool dragging() const { return mDragging; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    static void Declare(ClassTable& table);

private:
    // How far the content can move on each axis.
    Vector2 Travel() const;
    // Raises onValueChanged when the content is no longer where it was.
    void Moved(const Vector2& before);
    bool mDragging = false;
};

} // namespace Host
