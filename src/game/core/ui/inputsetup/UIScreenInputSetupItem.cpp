/*
 * Turns pointer positions into snapped positions of a rectangle inside its parent. A press records
 * the offset between item and pointer and its signs; each drag event adds that offset to the
 * pointer's local position, clamps, snaps and writes the anchored position. The item component
 * forwards its events to this logic and adds access to position, scale and the session's starting
 * place.
 */
#include "game/core/ui/inputsetup/UIScreenInputSetupItem.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/ui/RectTransform.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Assets::Scripts::Core::UI {

namespace {

// Null for an item without a parent or whose parent has no rectangle; presses and drags are then
// ignored.
Host::RectTransform* ParentRect(const Host::RectTransform& item) {
    Host::Transform* parent = item.transform().parent();
    return parent != nullptr ? parent->sceneObject().GetComponent<Host::RectTransform>() : nullptr;
}

float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

// The sign picks the side of zero on which the range lies. For an item of 30 in a parent of 300, a
// positive sign allows 15 to 285, and a value of 100 snaps to 105; a negative sign allows -285 to
// -15. The swap is needed because clamp requires its lower bound first, which also means the item
// must not be larger than its parent.
float SnapInRange(float value, float sign, float itemSize, float parentSize) {
    float lo = sign * (itemSize / 2.0f);
    float hi = sign * (parentSize - itemSize / 2.0f);
    if (sign < 0.0f) std::swap(lo, hi);
    return GridDrag::Snap(std::clamp(value, lo, hi));
}

} // namespace

// With cells of 15, 22.5 and 37.5 both give 30.
float GridDrag::Snap(float value) {
    // The default rounding mode rounds halves to the even neighbour.
    return std::nearbyint(value / GridSize) * GridSize;
}

bool GridDrag::LocalPoint(const Host::RectTransform& item, const Host::PointerEventData& data, Host::Vector2& local) {
    const Host::RectTransform* parent = ParentRect(item);
    if (parent == nullptr) return false;
    return Host::RectTransform::ScreenPointToLocalPointInRectangle(*parent, data.position, data.pressEventCamera,
                                                                   local);
}

void GridDrag::PointerDown(Host::RectTransform& item, const Host::PointerEventData& data) {
    Host::Vector2 local;
    if (!LocalPoint(item, data, local)) return;
    // Keeping the offset stops the item from jumping to the pointer when the drag begins.
    mStartDragDelta = {item.anchoredPosition.x - local.x, item.anchoredPosition.y - local.y, 0.0f};
    mStartSign = {Sign(mStartDragDelta.x), Sign(mStartDragDelta.y), Sign(mStartDragDelta.z)};
}

void GridDrag::Drag(Host::RectTransform& item, const Host::PointerEventData& data) const {
    Host::Vector2 local;
    const Host::RectTransform* parent = ParentRect(item);
    if (parent == nullptr || !LocalPoint(item, data, local)) return;
    // Computed afresh from the pointer each time, not from the item's last position, so rounding
    // does not build up over a drag.
    item.anchoredPosition = {
        SnapInRange(local.x + mStartDragDelta.x, mStartSign.x, item.width(), parent->width()),
        SnapInRange(local.y + mStartDragDelta.y, mStartSign.y, item.height(), parent->height())};
}

Host::RectTransform& UIScreenInputSetupItem::Rect() const {
    if (Transform == nullptr) throw Nodus::NullReferenceException("The setup item has no rectangle.");
    return *Transform;
}

Host::Vector2 UIScreenInputSetupItem::Position() const {
    return Rect().anchoredPosition;
}

void UIScreenInputSetupItem::SetPosition(Host::Vector2 position) {
    Rect().anchoredPosition = position;
}

Host::Vector2 UIScreenInputSetupItem::LocalScale() const {
    const Host::Vector3 scale = Rect().transform().localScale();
    return {scale.x, scale.y};
}

void UIScreenInputSetupItem::SetLocalScale(Host::Vector2 scale) {
    Rect().transform().SetLocalScale({scale.x, scale.y, 0.0f});
}

bool UIScreenInputSetupItem::HasChanges() const {
    const Host::Vector2 position = Position();
    const float dx = position.x - mDrag.mInitialPosition.x;
    const float dy = position.y - mDrag.mInitialPosition.y;
    // A move shorter than 1e-5 counts as none; a NaN position counts as a change.
    return !(dx * dx + dy * dy < 1e-10f);
}

void UIScreenInputSetupItem::RestartEditingSession(Host::Vector2 initialPosition) {
    mDrag.mInitialPosition = {initialPosition.x, initialPosition.y, 0.0f};
    SetPosition(initialPosition);
}

void UIScreenInputSetupItem::OnPointerDown(Host::PointerEventData& data) {
    mDrag.PointerDown(Rect(), data);
}

void UIScreenInputSetupItem::OnDrag(Host::PointerEventData& data) {
    mDrag.Drag(Rect(), data);
}

// Clears the offset only; the signs stay until the next press replaces them.
void UIScreenInputSetupItem::OnPointerUp(Host::PointerEventData&) {
    mDrag.PointerUp();
}

void UIScreenInputSetupItem::Declare(ClassTable& table) {
    table.Class<UIScreenInputSetupItem>("UIScreenInputSetupItem")
        .Field("Action", &UIScreenInputSetupItem::Action)
        .Field("Transform", &UIScreenInputSetupItem::Transform);
}

} // namespace Assets::Scripts::Core::UI
