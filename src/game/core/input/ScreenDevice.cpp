/*
 * Turns presses of the on-screen buttons into state events for the input system. PressDown and
 * PressUp only edit a bit mask; OnUpdate later queues that mask as a ScreenInputState, and the
 * controls added in the constructor read their bits back out of it. Nothing is queued before
 * MakeCurrent has run or after OnRemoved. The current device lives in a slot of the GameContext,
 * shared by all devices of that context.
 */
#include "game/core/input/ScreenDevice.h"
#include "game/core/GameContext.h"

#include "host/input/InputSystem.h"

#include <array>

namespace Assets::Scripts::Core::Input {
namespace {

struct CurrentDevice {
    ScreenDevice* Device = nullptr;
};

// Returns the slot by reference, so callers both read and assign it.
ScreenDevice*& Current() {
    return GameContext::Current().Part<CurrentDevice>().Device;
}

struct ButtonControl {
    const char* name;
    const char* displayName;
    ScreenInputDeviceButtons button;
};

constexpr std::array<ButtonControl, 6> Controls{{
    {"left", "left UI button", ScreenInputDeviceButtons::Left},
    {"right", "right UI button", ScreenInputDeviceButtons::Right},
    {"down", "down UI button", ScreenInputDeviceButtons::SitDown},
    {"jump", "jump UI button", ScreenInputDeviceButtons::Jump},
    {"action1", "action1 UI button", ScreenInputDeviceButtons::Action1},
    {"action2", "action2 UI button", ScreenInputDeviceButtons::Action2},
}};

// The state holds 16 bits; a button authored beyond them has no bit to set.
bool HasBit(ScreenInputDeviceButtons button) {
    const auto number = static_cast<std::int32_t>(button);
    return number >= 0 && number < 16;
}

// Needs HasBit to hold first, since a shift by 32 or more is undefined. Jump, number 3, gives 8.
std::int32_t BitOf(ScreenInputDeviceButtons button) {
    return static_cast<std::int32_t>(1u << static_cast<std::uint32_t>(button));
}

} // namespace

ScreenDevice::ScreenDevice()
    : Host::InputDevice(LayoutName, ScreenInputState::Format, ScreenInputState::Size) {
    for (const ButtonControl& control : Controls) {
        const auto bit = static_cast<std::uint32_t>(control.button);
        Host::InputControl::Setup setup;
        setup.name = control.name;
        setup.displayName = control.displayName;
        setup.layout = "Key";
        // Follows the state's little-endian bytes: Action1, number 4, is bit 4 of byte 0, and a
        // number 9 would be bit 1 of byte 1.
        setup.byteOffset = bit / 8;
        setup.bit = bit % 8;
        AddControl(std::move(setup));
    }
}

ScreenDevice::~ScreenDevice() {
    // Clears the slot only when it is this device's, so a device made current later keeps its
    // place.
    if (Current() == this) Current() = nullptr;
}

void ScreenDevice::PressDown(ScreenInputDeviceButtons button) {
    if (HasBit(button)) mPressedButtons |= BitOf(button);
}

void ScreenDevice::PressUp(ScreenInputDeviceButtons button) {
    if (HasBit(button)) mPressedButtons &= ~BitOf(button);
}

void ScreenDevice::MakeCurrent() {
    Host::InputDevice::MakeCurrent();
    mActive = true;
    Current() = this;
}

void ScreenDevice::OnRemoved() {
    if (Current() == this) Current() = nullptr;
    mActive = false;
    Host::InputDevice::OnRemoved();
}

void ScreenDevice::OnUpdate() {
    if (!mActive || system() == nullptr) return;
    ScreenInputState state;
    // Left and Jump held give 1 + 8 = 9, sent as the bytes 9 and 0.
    state.buttons = static_cast<std::uint16_t>(mPressedButtons & 0xFFFF);
    const auto bytes = state.Bytes();
    system()->QueueStateEvent(*this, ScreenInputState::Format, bytes, system()->currentTime());
}

ScreenDevice* ScreenDevice::current() {
    return Current();
}

void ScreenDevice::ResetCurrent() {
    Current() = nullptr;
}

} // namespace Assets::Scripts::Core::Input
