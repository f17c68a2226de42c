#include "host/ui/ScrollRect.h"

#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/ui/RectTransform.h"

#include <algorithm>

namespace Host {

float ScrollRect::Travel() const {
    if (content == nullptr) return 0.0f;
    const RectTransform* view = viewport != nullptr ? viewport : sceneObject().GetComponent<RectTransform>();
    const float viewHeight = view != nullptr ? view->height() : 0.0f;
    return std::max(content->height() - viewHeight, 0.0f);
}

float ScrollRect::verticalNormalizedPosition() const {
    const float travel = Travel();
    if (travel <= 0.0f) return 1.0f;
    return std::clamp(1.0f - content->anchoredPosition.y / travel, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    if (content == nullptr) return;
    const float clamped = position > 0.0f ? std::min(position, 1.0f) : 0.0f;
    content->anchoredPosition.y = (1.0f - clamped) * Travel();
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    mDragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!mDragging || content == nullptr) return;
    if (horizontal) content->anchoredPosition.x += data.delta.x;
    if (vertical) content->anchoredPosition.y = std::clamp(content->anchoredPosition.y + data.delta.y, 0.0f, Travel());
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    mDragging = false;
}

void ScrollRect::Declare(ClassTable& table) {
    table.Class<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("vertical", &ScrollRect::vertical)
        .Field("horizontal", &ScrollRect::horizontal);
}

} // namespace Host
