/*
 * Moves a content rectangle behind a viewport and reports the move. Setters, drags and wheel steps
 * change the content's anchoredPosition directly, then hand the old position to Moved, which
 * notifies listeners. No scroll position is stored: the normalized values are worked out from
 * anchoredPosition and Travel at each call.
 */
#include "host/ui/ScrollRect.h"

#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/platform/Logger.h"
#include "host/ui/RectTransform.h"

#include <algorithm>
#include <exception>

namespace Host {
namespace {

float ScrollClampUnit(float value) {
    // NaN fails the comparison and gives 0.
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

} // namespace

Vector2 ScrollRect::Travel() const {
    if (content == nullptr) return {};
    // Without a viewport the view is this object's own rectangle; without that too, its size
    // counts as 0 and the travel is the content's full size.
    const RectTransform* view = viewport != nullptr ? viewport : sceneObject().GetComponent<RectTransform>();
    const float viewWidth = view != nullptr ? view->width() : 0.0f;
    const float viewHeight = view != nullptr ? view->height() : 0.0f;
    // Content 500 high in a view of 200 can travel 300; content smaller than the view gives 0, not
    // a negative range.
    return {std::max(content->width() - viewWidth, 0.0f), std::max(content->height() - viewHeight, 0.0f)};
}

float ScrollRect::verticalNormalizedPosition() const {
    const float travel = Travel().y;
    // Also keeps the division below from dividing by zero.
    if (travel <= 0.0f) return 1.0f;
    // With a travel of 300, a y of 0 is position 1 and a y of 75 is 0.75.
    return std::clamp(1.0f - content->anchoredPosition.y / travel, 0.0f, 1.0f);
}

float ScrollRect::horizontalNormalizedPosition() const {
    const float travel = Travel().x;
    if (travel <= 0.0f) return 0.0f;
    // Content moves left as the position grows, hence the sign: x = -75 of 300 is 0.25.
    return std::clamp(-content->anchoredPosition.x / travel, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    if (content == nullptr) return;
    const Vector2 before = content->anchoredPosition;
    content->anchoredPosition.y = (1.0f - ScrollClampUnit(position)) * Travel().y;
    Moved(before);
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    if (content == nullptr) return;
    const Vector2 before = content->anchoredPosition;
    const Vector2 travel = Travel();
    content->anchoredPosition.x = -ScrollClampUnit(position.x) * travel.x;
    content->anchoredPosition.y = (1.0f - ScrollClampUnit(position.y)) * travel.y;
    // Called once both axes are set, so listeners get one notification with the final position.
    Moved(before);
}

void ScrollRect::Moved(const Vector2& before) {
    // Callers must have checked content for null. A setter or wheel step that ends where it began
    // raises nothing.
    if (content->anchoredPosition.x == before.x && content->anchoredPosition.y == before.y) return;
    onValueChanged.Raise([](const std::exception_ptr& failure) { LogException(failure); }, normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    mDragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    // Movement counts only between OnBeginDrag and OnEndDrag.
    if (!mDragging || content == nullptr) return;
    const Vector2 before = content->anchoredPosition;
    if (horizontal) content->anchoredPosition.x += data.delta.x;
    if (vertical)
        content->anchoredPosition.y = std::clamp(content->anchoredPosition.y + data.delta.y, 0.0f, Travel().y);
    Moved(before);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    mDragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (content == nullptr) return;
    const Vector2 before = content->anchoredPosition;
    const Vector2 travel = Travel();
    // A wheel turned away from the user (positive) brings the content's top edge into view.
    if (vertical)
        content->anchoredPosition.y =
            std::clamp(content->anchoredPosition.y - data.scrollDelta.y * scrollSensitivity, 0.0f, travel.y);
    // The range is negative on this axis: a travel of 300 lets x run from -300 to 0.
    if (horizontal)
        content->anchoredPosition.x =
            std::clamp(content->anchoredPosition.x - data.scrollDelta.x * scrollSensitivity, -travel.x, 0.0f);
    Moved(before);
}

void ScrollRect::Declare(ClassTable& table) {
    table.Class<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("vertical", &ScrollRect::vertical)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

} // namespace Host
