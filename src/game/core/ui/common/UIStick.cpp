/*
 * Turns pointer events into stick input in two ways. UIStick converts the pointer's position over
 * its base image into a deflection, which the axis and sector queries read later. UIStickSimple
 * adds each drag's movement to its handle and turns the resulting offset into input actions. Both
 * put their knob back at the centre on release.
 */
#include "game/core/ui/common/UIStick.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::Core::UI {

using Input::InputAction;

void UIStick::Start() {
    mImage = sceneObject().GetComponent<Host::Image>();
}

void UIStick::OnPointerDown(Host::PointerEventData& data) {
    mMouseDown = true;
    HandlePointer(data);
}

void UIStick::OnDrag(Host::PointerEventData& data) {
    HandlePointer(data);
}

void UIStick::OnPointerUp(Host::PointerEventData&) {
    mMouseDown = false;
    mInputVector = {0.0f, 0.0f, 0.0f};
    if (Host::RectTransform* knob = JoystickImage != nullptr ? JoystickImage->rectTransform() : nullptr)
        knob->anchoredPosition = {0.0f, 0.0f};
}

void UIStick::HandlePointer(const Host::PointerEventData& data) {
    if (!mMouseDown) return;
    // Covers a pointer event that comes before Start has found the image.
    if (mImage == nullptr) mImage = sceneObject().GetComponent<Host::Image>();
    Host::RectTransform* base = mImage != nullptr ? mImage->rectTransform() : nullptr;
    if (base == nullptr) return;
    Host::Vector2 local;
    if (!Host::RectTransform::ScreenPointToLocalPointInRectangle(*base, data.position, data.pressEventCamera,
                                                                 local))
        return;
    const float width = base->width();
    const float height = base->height();
    // An empty base would mean dividing by zero below, so the last deflection is kept.
    if (width == 0.0f || height == 0.0f) return;
    const float x = local.x / width;
    const float y = local.y / height;
    // On a base 200 wide and high, the local point (100, 50) gives (0.5, 0, 0.25), and the knob
    // lands back on (100, 50).
    mInputVector = {x, 0.0f, y};
    const float length = mInputVector.magnitude();
    // A longer pull keeps its direction: (1.5, 0, 2) has length 2.5 and becomes (0.6, 0, 0.8).
    if (length > 1.0f) mInputVector = length > 0.00001f ? mInputVector / length : Host::Vector3{};
    if (Host::RectTransform* knob = JoystickImage != nullptr ? JoystickImage->rectTransform() : nullptr)
        knob->anchoredPosition = {mInputVector.x * width, mInputVector.z * height};
}

float UIStick::GetAxisValue(int axis) const {
    // The vertical deflection is held in z, so axis 1 reads z and not y.
    const float value = axis == 0 ? mInputVector.x : axis == 1 ? mInputVector.z : 0.0f;
    return std::fabs(value) <= 0.01f ? 0.0f : value;
}

UIStick::Sector UIStick::GetSector() const {
    return GetSector(NeutralSectorSize, {GetAxisValue(0), GetAxisValue(1)});
}

UIStick::Sector UIStick::GetSector(float neutralSize, Host::Vector2 position) {
    // The axes are tested apart and their bits joined: (0.5, -0.5) with a neutral size of 0.15
    // gives Right 1 and Bottom 2, which is RightBottom 3. A value exactly at the neutral size is
    // still neutral.
    std::int32_t sector = 0;
    if (position.x > neutralSize)
        sector |= static_cast<std::int32_t>(Sector::Right);
    else if (position.x < -neutralSize)
        sector |= static_cast<std::int32_t>(Sector::Left);
    if (position.y > neutralSize)
        sector |= static_cast<std::int32_t>(Sector::Top);
    else if (position.y < -neutralSize)
        sector |= static_cast<std::int32_t>(Sector::Bottom);
    return static_cast<Sector>(sector);
}

void UIStick::Declare(ClassTable& table) {
    table.Class<UIStick>("UIStick").Field("JoystickImage", &UIStick::JoystickImage);
}

void UIStickSimple::OnDrag(Host::PointerEventData& data) {
    if (handle == nullptr) return;
    // The movement is added to the handle's clamped place, so travel beyond the limit is not
    // remembered and the handle follows at once when the pointer turns back.
    const Host::Vector2 moved = handle->anchoredPosition + data.delta;
    // _dist must not be negative, or the lower bound of the clamp would exceed the upper.
    const float x = std::clamp(moved.x, -_dist, _dist);
    const float y = std::clamp(moved.y, -_dist, 0.0f);
    _pos = {x, y};
    // Rebuilt on each drag, so coming back into the dead zone drops an action. With _dead at 32,
    // an offset of (40, -50) asks for MoveRight and Crouch together.
    mResult = InputAction::None;
    if (x < -_dead) mResult |= InputAction::MoveLeft;
    if (x > _dead) mResult |= InputAction::MoveRight;
    if (y < -_dead) mResult |= InputAction::Crouch;
    handle->anchoredPosition = {x, y};
}

void UIStickSimple::OnPointerUp(Host::PointerEventData&) {
    if (handle != nullptr) handle->anchoredPosition = {0.0f, 0.0f};
    mResult = InputAction::None;
}

void UIStickSimple::Declare(ClassTable& table) {
    table.Class<UIStickSimple>("UIStickSimple")
        .Field("handle", &UIStickSimple::handle)
        .Field("_dist", &UIStickSimple::_dist)
        .Field("_dead", &UIStickSimple::_dead);
}

} // namespace Assets::Scripts::Core::UI
