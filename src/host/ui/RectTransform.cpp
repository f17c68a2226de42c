#include "host/ui/RectTransform.h"

#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Screen.h"

namespace Host {
namespace {

const RectTransform* ParentRect(const RectTransform& rect) {
    const Transform* parent = rect.transform().parent();
    return parent != nullptr ? parent->sceneObject().GetComponent<RectTransform>() : nullptr;
}

Vector2 ScreenSize() {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return {0.0f, 0.0f};
    return {static_cast<float>(engine->screen().width()), static_cast<float>(engine->screen().height())};
}

} // namespace

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect(*this);
    if (parent == nullptr) return ScreenSize();
    const Rect r = parent->rect();
    return {r.width, r.height};
}

Rect RectTransform::rect() const {
    const Vector2 parent = ParentSize();
    const float w = parent.x * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    const float h = parent.y * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parent = ParentSize();
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - parent.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parent.y * (anchorMax.y - anchorMin.y);
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1.0f - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1.0f - pivot.y)};
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 now = offsetMax();
    const Vector2 change{value.x - now.x, value.y - now.y};
    sizeDelta = {sizeDelta.x + change.x, sizeDelta.y + change.y};
    anchoredPosition = {anchoredPosition.x + change.x * pivot.x, anchoredPosition.y + change.y * pivot.y};
}

Vector3 RectTransform::localScale() const {
    return transform().localScale();
}

void RectTransform::SetLocalScale(const Vector3& scale) {
    transform().SetLocalScale(scale);
}

Vector2 RectTransform::TotalScale() const {
    Vector2 scale{1.0f, 1.0f};
    for (const RectTransform* at = this; at != nullptr; at = ParentRect(*at)) {
        const Vector3 own = at->localScale();
        scale = {scale.x * own.x, scale.y * own.y};
    }
    return scale;
}

void RectTransform::ParentFrame(Rect& screenRect, Vector2& scale) const {
    const RectTransform* parent = ParentRect(*this);
    if (parent == nullptr) {
        const Vector2 size = ScreenSize();
        screenRect = {0.0f, 0.0f, size.x, size.y};
        scale = {1.0f, 1.0f};
        return;
    }
    screenRect = parent->ScreenRect();
    scale = parent->TotalScale();
}

Vector2 RectTransform::ScreenPivot() const {
    Rect parent;
    Vector2 scale;
    ParentFrame(parent, scale);
    // The point between the anchors where the pivot sits when anchoredPosition is zero.
    const Vector2 anchorPoint{parent.x + parent.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
                              parent.y + parent.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
    return {anchorPoint.x + anchoredPosition.x * scale.x, anchorPoint.y + anchoredPosition.y * scale.y};
}

Rect RectTransform::ScreenRect() const {
    const Rect own = rect();
    const Vector2 scale = TotalScale();
    const Vector2 at = ScreenPivot();
    const float w = own.width * scale.x;
    const float h = own.height * scale.y;
    Rect screen{at.x + own.x * scale.x, at.y + own.y * scale.y, w, h};
    // A negative scale mirrors the rectangle; it still covers the same points.
    if (screen.width < 0.0f) {
        screen.x += screen.width;
        screen.width = -screen.width;
    }
    if (screen.height < 0.0f) {
        screen.y += screen.height;
        screen.height = -screen.height;
    }
    return screen;
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                       const Camera*, Vector2& localPoint) {
    const Vector2 scale = rect.TotalScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    const Vector2 pivot = rect.ScreenPivot();
    localPoint = {(screenPoint.x - pivot.x) / scale.x, (screenPoint.y - pivot.y) / scale.y};
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                 const Camera*) {
    const Rect screen = rect.ScreenRect();
    return screenPoint.x >= screen.x && screenPoint.x <= screen.xMax() && screenPoint.y >= screen.y &&
           screenPoint.y <= screen.yMax();
}

void RectTransform::Declare(ClassTable& table) {
    table.Class<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

} // namespace Host
