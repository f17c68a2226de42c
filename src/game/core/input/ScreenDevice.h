#pragma once

#include "game/core/input/ScreenInputState.h"
#include "host/input/InputDevice.h"

#include <cstdint>

namespace Assets::Scripts::Core::Input {

// The on-screen buttons as a device of the input system: the buttons set and clear bits of a mask, and at
// every input update, once the system has made the device current and until it is removed, the device
// queues the mask's low 16 bits as a ScreenInputState. Its key controls "left", "right", "down", "jump",
// "action1" and "action2" read bits 0 to 5, so the input description binds them like any keys.
class ScreenDevice : public Host::InputDevice, public Host::IInputUpdateCallbackReceiver {
public:
    // The name the input provider adds it under, and the on-screen buttons find it by.
    static constexpr const char* DeviceName = "ScreenDevice";
    static constexpr const char* LayoutName = "ScreenDevice";
    // The interface the layout's device matcher names.
    static constexpr const char* InterfaceName = "ScreenInput";

    ScreenDevice();
    ~ScreenDevice() override;

    // Sets or clears the button's bit; a number outside the 16 bits of the state sets nothing.
    void PressDown(ScreenInputDeviceButtons button);
    void PressUp(ScreenInputDeviceButtons button);
    std::int32_t pressedButtons() const { return mPressedButtons; }
    bool active() const { return mActive; }

    void MakeCurrent() override;
    void OnUpdate() override;

    // The device made current last; null once it is removed.
    static ScreenDevice* current();
    // Forgets the current device, between runs.
    static void ResetCurrent();

protected:
    void OnRemoved() override;

private:
    std::int32_t mPressedButtons = 0;
    bool mActive = false;
};

} // namespace Assets::Scripts::Core::Input
