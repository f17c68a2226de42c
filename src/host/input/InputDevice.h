#pragma once

#include "host/input/InputControl.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

class InputSystem;

// The 32-bit code of a state format: four characters, the first in the most significant byte.
constexpr std::uint32_t FourCC(char a, char b, char c, char d) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(a)) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d));
}
std::string FourCCText(std::uint32_t code);

// A device that wants to hear from the input system before each of its updates, to queue its own state.
class IInputUpdateCallbackReceiver {
public:
    virtual void OnUpdate() = 0;

protected:
    ~IInputUpdateCallbackReceiver() = default;
};

// A source of input: a block of state bytes in one format and the controls that read it. The input system
// owns added devices; state reaches a device only through state events applied by the system's update.
// Derived devices set up their controls in their constructor.
class InputDevice {
public:
    virtual ~InputDevice();

    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    const std::string& name() const { return mName; }
    const std::string& layout() const { return mLayout; }
    std::uint32_t stateFormat() const { return mFormat; }
    // 0 until the device is first added.
    std::int32_t deviceId() const { return mDeviceId; }
    bool added() const { return mSystem != nullptr; }
    // The system the device is added to; null when it is not.
    InputSystem* system() const { return mSystem; }
    std::span<const std::uint8_t> state() const { return mState; }
    // The time of the last state event applied.
    double lastUpdateTime() const { return mLastUpdateTime; }

    // Every control, parents before their children, in the order the layout made them.
    std::span<InputControl* const> allControls() const { return mAllControls; }
    // By a path relative to the device ("dpad/left"), names compared without regard to case; null when none.
    InputControl* TryGetChildControl(std::string_view path) const;

    // Makes this the current device of its kind. The system calls it when it adds the device and when an
    // event changes the device's state.
    virtual void MakeCurrent();

protected:
    InputDevice(std::string layout, std::uint32_t format, std::size_t stateSize);

    InputControl& AddControl(InputControl::Setup setup, InputControl* parent = nullptr);

    // After the device joined the system, and before it leaves it.
    virtual void OnAdded() {}
    virtual void OnRemoved() {}

private:
    friend class InputSystem;

    std::string mName;
    std::string mLayout;
    std::uint32_t mFormat;
    std::int32_t mDeviceId = 0;
    InputSystem* mSystem = nullptr;
    // The device as a receiver of the update callback, found once when it is added; null for none.
    IInputUpdateCallbackReceiver* mUpdateReceiver = nullptr;
    std::vector<std::uint8_t> mState;
    double mLastUpdateTime = 0.0;
    std::vector<std::unique_ptr<InputControl>> mControls;
    std::vector<InputControl*> mAllControls;
};

} // namespace Host
