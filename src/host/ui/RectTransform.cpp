/*
 * Computes where an interface element lies, from its anchors, pivot, size and scale, inside its
 * parent's rectangle or the screen. The size, screen and hit-test queries go through Placed, which
 * first brings the parent's placement up to date and then reuses its own if no input differs. The
 * setters only change fields or the transform's scale; the next query notices the difference, so
 * there is nothing to invalidate by hand.
 */
#include "host/ui/RectTransform.h"

#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Screen.h"

namespace Host {
namespace {

// Looks at the direct parent only: when that object has no RectTransform the element lies in the
// screen, even if an object further up has one.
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

const RectTransform::Placement& RectTransform::Placed() const {
    const RectTransform* parent = ParentRect(*this);
    // The values must follow the order in which Inputs declares its members; the empty ones are
    // filled in below.
    Inputs in{anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, localScale(), parent, {}, {}, {}, {}};
    if (parent != nullptr) {
        // This call recurses to the topmost rectangle, so the ancestors' mInputs are current when
        // the scale loop below reads them.
        const Placement& up = parent->Placed();
        in.parentSize = {up.rect.width, up.rect.height};
        in.parentScreen = up.screenRect;
        in.parentScale = up.totalScale;
    } else {
        in.parentSize = ScreenSize();
        in.parentScreen = {0.0f, 0.0f, in.parentSize.x, in.parentSize.y};
        in.parentScale = {1.0f, 1.0f};
    }
    // Multiplied from this element up, in that order, through the scales the parents were placed with.
    Vector2 total{1.0f, 1.0f};
    // This element's own mInputs may still be old here, so its parent and scale come from the
    // fresh values; ancestors use their stored ones.
    for (const RectTransform* at = this; at != nullptr; at = at == this ? parent : at->mInputs.parent) {
        const Vector3& own = at == this ? in.scale : at->mInputs.scale;
        total = {total.x * own.x, total.y * own.y};
    }
    in.totalScale = total;
    // mPlaced keeps the default-constructed mInputs from passing for a computed placement on first
    // use.
    if (mPlaced && in == mInputs) return mPlacement;

    Placement placed;
    // In a parent 800 wide, anchors at 0.25 and 0.75 with a sizeDelta of 20 give 400 + 20 = 420.
    // Equal anchors leave sizeDelta alone as the size.
    const float w = in.parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    const float h = in.parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    // The pivot is the origin: a width of 420 with pivot 0.5 runs from -210 to 210.
    placed.rect = {-pivot.x * w, -pivot.y * h, w, h};
    placed.totalScale = total;
    // The point between the anchors where the pivot sits when anchoredPosition is zero.
    const Rect& frame = in.parentScreen;
    const Vector2 anchorPoint{frame.x + frame.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
                              frame.y + frame.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
    // The offset takes the parent's scale, not the element's own, which must leave the pivot in
    // place. An anchor point at 400, an offset of 10 and a parent scale of 2 put the pivot at 420.
    placed.screenPivot = {anchorPoint.x + anchoredPosition.x * in.parentScale.x,
                          anchorPoint.y + anchoredPosition.y * in.parentScale.y};
    const Rect& own = placed.rect;
    Rect screen{placed.screenPivot.x + own.x * total.x, placed.screenPivot.y + own.y * total.y,
                own.width * total.x, own.height * total.y};
    // A negative scale mirrors the rectangle; it still covers the same points.
    if (screen.width < 0.0f) {
        // x = 300 with width -100 becomes x = 200 with width 100. The edge must move before the
        // sign of the width is turned.
        screen.x += screen.width;
        screen.width = -screen.width;
    }
    if (screen.height < 0.0f) {
        screen.y += screen.height;
        screen.height = -screen.height;
    }
    placed.screenRect = screen;
    // Besides serving the comparison, the stored parent and scale are what child elements walk
    // through for their total scale.
    mInputs = in;
    mPlacement = placed;
    mPlaced = true;
    return mPlacement;
}

Rect RectTransform::rect() const {
    return Placed().rect;
}

// Solves the size formula in Placed for sizeDelta: for a width of 420 in a parent 800 wide with
// anchors 0.25 and 0.75, it stores 20.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = ParentRect(*this);
    Vector2 parentSize = ScreenSize();
    if (parent != nullptr) {
        const Rect r = parent->rect();
        parentSize = {r.width, r.height};
    }
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1.0f - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1.0f - pivot.y)};
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 now = offsetMax();
    const Vector2 change{value.x - now.x, value.y - now.y};
    sizeDelta = {sizeDelta.x + change.x, sizeDelta.y + change.y};
    // Growing by 10 with pivot 0.5 would push each edge out by 5; moving the pivot by 5 as well
    // holds the lower left corner still.
    anchoredPosition = {anchoredPosition.x + change.x * pivot.x, anchoredPosition.y + change.y * pivot.y};
}

Vector3 RectTransform::localScale() const {
    return transform().localScale();
}

void RectTransform::SetLocalScale(const Vector3& scale) {
    transform().SetLocalScale(scale);
}

Vector2 RectTransform::ScreenPivot() const {
    return Placed().screenPivot;
}

Rect RectTransform::ScreenRect() const {
    return Placed().screenRect;
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                       const Camera*, Vector2& localPoint) {
    const Placement& placed = rect.Placed();
    const Vector2 scale = placed.totalScale;
    // localPoint is left untouched when this returns false.
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    const Vector2 pivot = placed.screenPivot;
    localPoint = {(screenPoint.x - pivot.x) / scale.x, (screenPoint.y - pivot.y) / scale.y};
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                 const Camera*) {
    const Rect screen = rect.ScreenRect();
    // Edges count as inside, so a point on the common edge of two adjoining rectangles lies on
    // both.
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
