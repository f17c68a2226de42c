/*
 * Passes presses of an on-screen button to the screen device and tells listeners when its press,
 * transparency or enabled state changes. OnEnable finds the device and makes the area images touch
 * targets; OnDisable ends a held press and turns the targets off. PressDown and PressUp act on a
 * change of state alone, so they can be called repeatedly.
 */
#include "game/core/ui/common/UIScreenInputButton.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/input/ScreenDevice.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/input/InputSystem.h"
#include "host/platform/Logger.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "nodus/base/Exceptions.h"

#include <exception>

namespace Assets::Scripts::Core::UI {

void UIScreenInputButton::PressDown() {
    // A button already down is left alone, so the device and the listeners get one press however
    // often this is called.
    if (!isActiveAndEnabled() || mDevice == nullptr || mIsPressed) return;
    mIsPressed = true;
    mDevice->PressDown(Button);
    OnPressStateChanged.Raise(this);
}

void UIScreenInputButton::PressUp() {
    if (!isActiveAndEnabled() || mDevice == nullptr || !mIsPressed) return;
    // The flag and the device change before the event, so listeners read the finished state.
    mIsPressed = false;
    mDevice->PressUp(Button);
    OnPressStateChanged.Raise(this);
}

void UIScreenInputButton::Transparent(bool transparent) {
    // Setting the same value again raises no event, which spares the views a needless redraw.
    if (transparent == mTransparent) return;
    mTransparent = transparent;
    OnTransparentStateChanged.Raise(this);
}

Host::RectTransform* UIScreenInputButton::RectTransform() const {
    if (Rect != nullptr) return Rect;
    return attached() ? sceneObject().GetComponent<Host::RectTransform>() : nullptr;
}

void UIScreenInputButton::SetAreasTarget(bool target) {
    // Empty entries in the area lists are allowed and skipped.
    for (Host::Image* image : ExactAreas)
        if (image != nullptr) image->raycastTarget = target;
    for (Host::Image* image : ApproximateAreas)
        if (image != nullptr) image->raycastTarget = target;
}

void UIScreenInputButton::OnEnable() {
    mSystem = Host::InputSystem::TryActive();
    Host::InputDevice* device = mSystem != nullptr ? mSystem->GetDevice(Input::ScreenDevice::DeviceName) : nullptr;
    // Null both when there is no device and when the device found is of another type.
    mDevice = dynamic_cast<Input::ScreenDevice*>(device);
    // Logged rather than thrown, so enabling still completes: the areas become targets and the
    // event is raised, but PressDown and PressUp do nothing while mDevice is null.
    if (mDevice == nullptr)
        Host::LogException(std::make_exception_ptr(
                               Nodus::NullReferenceException("ScreenDevice is null in UIScreenInputButton.")),
                           this);
    if (mSystem != nullptr)
        mDeviceChangeToken = mSystem->onDeviceChange.Add([](Host::InputDevice&, Host::InputDeviceChange) {});
    SetAreasTarget(true);
    OnEnableStateChanged.Raise(this);
}

void UIScreenInputButton::OnDisable() {
    // The input system may be gone before the interface during teardown.
    if (mSystem != nullptr && mSystem == Host::InputSystem::TryActive())
        mSystem->onDeviceChange.Remove(mDeviceChangeToken);
    // Forgotten so that the next OnEnable starts from whichever system is active then.
    mSystem = nullptr;
    mDeviceChangeToken = 0;
    // Released here by hand, because PressUp refuses a button that is no longer active and
    // enabled; without this the device would keep the button down.
    if (mIsPressed) {
        mIsPressed = false;
        if (mDevice != nullptr) mDevice->PressUp(Button);
        OnPressStateChanged.Raise(this);
    }
    SetAreasTarget(false);
    // Raised last, after the press has ended and the areas are off.
    OnEnableStateChanged.Raise(this);
}

void UIScreenInputButton::Declare(ClassTable& table) {
    table.Class<UIScreenInputButton>("UIScreenInputButton")
        .Field("ExactAreas", &UIScreenInputButton::ExactAreas)
        .Field("ApproximateAreas", &UIScreenInputButton::ApproximateAreas)
        .Field("Button", &UIScreenInputButton::Button)
        .Field("Rect", &UIScreenInputButton::Rect);
}

// Owner is the one field registered, linking the image to its button.
void UIScreenInputButtonExactArea::Declare(ClassTable& table) {
    table.Class<UIScreenInputButtonExactArea>("UIScreenInputButtonExactArea")
        .Field("Owner", &UIScreenInputButtonExactArea::Owner);
}

void UIScreenInputButtonApproximateArea::Declare(ClassTable& table) {
    table.Class<UIScreenInputButtonApproximateArea>("UIScreenInputButtonApproximateArea")
        .Field("Owner", &UIScreenInputButtonApproximateArea::Owner);
}

} // namespace Assets::Scripts::Core::UI
