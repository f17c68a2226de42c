#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/ui/EventSystem.h"

namespace Host {

// A scroll view: dragging it moves its content inside the viewport. Only the vertical position is kept;
// the content's top edge at the viewport's top is position 1, its bottom edge at the viewport's bottom 0.
class ScrollRect : public SceneComponent, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool vertical = true;
    bool horizontal = false;

    // 1 when the content cannot scroll.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // A pointer drag began on the view and has not ended.
    bool dragging() const { return mDragging; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    static void Declare(ClassTable& table);

private:
    // How far the content can move, and how far it has moved down from the top.
    float Travel() const;
    bool mDragging = false;
};

} // namespace Host
